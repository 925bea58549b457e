// HMAC-SHA-256 from the system's own cryptography: OpenSSL's libcrypto on Linux, CNG on Windows.
// The key of mask's stand-ins in every front end that runs natively (the command line, the
// PostgreSQL extension, the Python package); the npm package has WebCrypto.
#pragma once

#include <memory>
#include <string>

#include "diradez/stand_in.h"

namespace diradez {

class HmacSha256 final : public KeyedHash {
public:
    // Throws std::runtime_error when the library cannot take the key.
    explicit HmacSha256(const std::string& key);
    ~HmacSha256();
    HmacSha256(const HmacSha256&) = delete;
    HmacSha256& operator=(const HmacSha256&) = delete;

    // Throws std::runtime_error when the library fails.
    std::array<unsigned char, 32> sign(std::string_view message) const override;

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace diradez
