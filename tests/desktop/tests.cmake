# For the certificate that a loopback server presents.
find_package(OpenSSL REQUIRED)
add_test_folder(desktop playtest sqlitecpp PkgConfig::httplib OpenSSL::SSL)
