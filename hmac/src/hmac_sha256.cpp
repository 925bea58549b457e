#include "diradez/hmac_sha256.h"

#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// bcrypt.h needs windows.h first.
#include <bcrypt.h>
#else
#include <openssl/core_names.h>
#include <openssl/evp.h>
#endif

namespace diradez {

#ifdef _WIN32
namespace {

void require(NTSTATUS status, const char* what) {
    if (status < 0) throw std::runtime_error(std::string("HMAC-SHA-256: ") + what + " failed");
}

}  // namespace

// Windows Vista's CNG wants the caller to hold each hash object's memory.
struct HmacSha256::Library {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    std::string key;
    DWORD objectLength = 0;
};

HmacSha256::HmacSha256(const std::string& key) : library_(std::make_unique<Library>()) {
    library_->key = key;
    require(BCryptOpenAlgorithmProvider(&library_->algorithm, BCRYPT_SHA256_ALGORITHM, nullptr,
                                        BCRYPT_ALG_HANDLE_HMAC_FLAG),
            "opening the algorithm");
    ULONG got = 0;
    require(BCryptGetProperty(library_->algorithm, BCRYPT_OBJECT_LENGTH,
                              reinterpret_cast<PUCHAR>(&library_->objectLength), sizeof(DWORD), &got, 0),
            "asking the object length");
}

HmacSha256::~HmacSha256() {
    if (library_->algorithm != nullptr) BCryptCloseAlgorithmProvider(library_->algorithm, 0);
}

std::array<unsigned char, 32> HmacSha256::sign(std::string_view message) const {
    std::vector<UCHAR> object(library_->objectLength);
    BCRYPT_HASH_HANDLE hash = nullptr;
    require(
        BCryptCreateHash(library_->algorithm, &hash, object.data(), library_->objectLength,
                         reinterpret_cast<PUCHAR>(library_->key.data()), static_cast<ULONG>(library_->key.size()), 0),
        "keying");
    std::array<unsigned char, 32> digest{};
    const NTSTATUS hashed = BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(message.data())),
                                           static_cast<ULONG>(message.size()), 0);
    const NTSTATUS finished = hashed < 0 ? hashed : BCryptFinishHash(hash, digest.data(), 32, 0);
    BCryptDestroyHash(hash);
    require(finished, "hashing");
    return digest;
}
#else
// A context keyed once; each message is signed on a copy of it, so the key is not worked in
// again for every message.
struct HmacSha256::Library {
    EVP_MAC* mac = nullptr;
    EVP_MAC_CTX* keyed = nullptr;
};

namespace {

void require(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("HMAC-SHA-256: ") + what + " failed");
}

}  // namespace

HmacSha256::HmacSha256(const std::string& key) : library_(std::make_unique<Library>()) {
    library_->mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    require(library_->mac != nullptr, "finding HMAC in libcrypto");
    library_->keyed = EVP_MAC_CTX_new(library_->mac);
    require(library_->keyed != nullptr, "making a context");
    char digest[] = "SHA256";
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                     OSSL_PARAM_construct_end()};
    require(
        EVP_MAC_init(library_->keyed, reinterpret_cast<const unsigned char*>(key.data()), key.size(), parameters) == 1,
        "keying");
}

HmacSha256::~HmacSha256() {
    EVP_MAC_CTX_free(library_->keyed);
    EVP_MAC_free(library_->mac);
}

std::array<unsigned char, 32> HmacSha256::sign(std::string_view message) const {
    std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> context(EVP_MAC_CTX_dup(library_->keyed),
                                                                      EVP_MAC_CTX_free);
    require(context != nullptr, "copying the keyed context");
    std::array<unsigned char, 32> digest{};
    std::size_t length = 0;
    require(
        EVP_MAC_update(context.get(), reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1 &&
            EVP_MAC_final(context.get(), digest.data(), &length, digest.size()) == 1 && length == digest.size(),
        "signing");
    return digest;
}
#endif

}  // namespace diradez
