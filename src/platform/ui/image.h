// Components that fill their object's rectangle with a picture.
#pragma once

#include "platform/component.h"
#include "platform/ui/draw_list.h"

namespace clicker {

class Image final : public Component {
public:
    explicit Image(std::string picture = {}, PictureFit fit = PictureFit::Stretch)
        : picture(std::move(picture)), fit(fit) {}

    std::string picture;  // Its name among the assets, such as "icons/coin"; empty for none.
    PictureFit fit;
    Color tint;

    void Draw(DrawList& list, const Placement& placement) const override {
        if (!picture.empty()) {
            list.Add({PictureDraw{picture, fit}, placement, tint});
        }
    }
};

// Shows a texture that is filled while the game runs.
class RawImage final : public Component {
public:
    std::shared_ptr<RenderTexture> texture;

    void Draw(DrawList& list, const Placement& placement) const override {
        if (texture && !texture->IsClear()) {
            list.Add({TextureDraw{texture, texture->Revision()}, placement, {}});
        }
    }
};

}  // namespace clicker
