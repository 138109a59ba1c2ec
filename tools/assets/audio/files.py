"""Writes sounds to disk. The same sound always gives the same bytes."""

import subprocess
import wave

import numpy as np

from .dsp import RATE

VORBIS_QUALITY = 2


def _pcm(sound):
    return np.round(sound.T * 32767).astype("<i2").tobytes()


def write_wav(path, mono):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(_pcm(mono))


def write_ogg(path, stereo):
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=2", f"--raw-rate={RATE}", "--serial=1",
               f"--quality={VORBIS_QUALITY}", f"--output={path}", "-"]
    subprocess.run(command, input=_pcm(stereo), check=True)
