/*
 * Computes HMAC-SHA-256 through one of two builds of the same class, CNG under _WIN32 and
 * libcrypto elsewhere. The constructor prepares what the signatures share, and sign() then makes a
 * fresh hash state for each message, so one message leaves nothing behind for the next. On Windows
 * the shared part is an algorithm handle with the key bytes, and the key goes in again for each
 * message; with libcrypto it is a context already keyed, which sign() copies. Failed library calls
 * reach the caller as std::runtime_error through require(), bind() or loadCrypto().
 */
#include "diradez/hmac_sha256.h"

#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// bcrypt.h needs windows.h first.
#include <bcrypt.h>
#else
#include <dlfcn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>
#endif

namespace diradez {

#ifdef _WIN32
namespace {

// An NTSTATUS carries its severity in the top bits, so warnings and errors are both negative and
// throw, while success and informational codes pass.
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
    // The HMAC flag is what lets BCryptCreateHash take a secret; without it the handle would give
    // plain SHA-256.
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
    // CNG works inside this buffer until BCryptDestroyHash, so it has to outlive the hash handle.
    std::vector<UCHAR> object(library_->objectLength);
    BCRYPT_HASH_HANDLE hash = nullptr;
    require(
        BCryptCreateHash(library_->algorithm, &hash, object.data(), library_->objectLength,
                         reinterpret_cast<PUCHAR>(library_->key.data()), static_cast<ULONG>(library_->key.size()), 0),
        "keying");
    std::array<unsigned char, 32> digest{};
    const NTSTATUS hashed = BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(message.data())),
                                           static_cast<ULONG>(message.size()), 0);
    // A failed update skips the finish and keeps its own status, so the error reported is the
    // first one.
    const NTSTATUS finished = hashed < 0 ? hashed : BCryptFinishHash(hash, digest.data(), 32, 0);
    // Nothing owns this handle, so it is destroyed before require() can throw.
    BCryptDestroyHash(hash);
    require(finished, "hashing");
    return digest;
}
#else
namespace {

void require(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("HMAC-SHA-256: ") + what + " failed");
}

// The calls of libcrypto that HMAC takes. The library is loaded when the first key is made, not
// when the program starts: loading it costs every run a few milliseconds (its relocations),
// and only stand-ins need it.
struct Crypto {
    // decltype does not evaluate its operand, so these take their exact signatures from the
    // OpenSSL headers without making the program link to libcrypto.
    decltype(&EVP_MAC_fetch) macFetch;
    decltype(&EVP_MAC_free) macFree;
    decltype(&EVP_MAC_CTX_new) contextNew;
    decltype(&EVP_MAC_CTX_dup) contextDup;
    decltype(&EVP_MAC_CTX_free) contextFree;
    decltype(&EVP_MAC_init) init;
    decltype(&EVP_MAC_update) update;
    decltype(&EVP_MAC_final) final;
    decltype(&OSSL_PARAM_construct_utf8_string) utf8Parameter;
    decltype(&OSSL_PARAM_construct_end) endParameter;
};

template <typename Function>
void bind(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) throw std::runtime_error(std::string("HMAC-SHA-256: libcrypto has no ") + name);
}

// Stays loaded for the life of the process.
Crypto loadCrypto() {
    // The number comes from the headers compiled against, so the library loaded has the ABI these
    // signatures describe: 3 gives libcrypto.so.3.
    const std::string name = "libcrypto.so." + std::to_string(OPENSSL_SHLIB_VERSION);
    // RTLD_LOCAL keeps these symbols from resolving references in libraries loaded later, which
    // matters inside a host process with a libcrypto of its own.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) throw std::runtime_error("HMAC-SHA-256: cannot load " + name + ": " + dlerror());
    Crypto crypto{};
    bind(library, crypto.macFetch, "EVP_MAC_fetch");
    bind(library, crypto.macFree, "EVP_MAC_free");
    bind(library, crypto.contextNew, "EVP_MAC_CTX_new");
    bind(library, crypto.contextDup, "EVP_MAC_CTX_dup");
    bind(library, crypto.contextFree, "EVP_MAC_CTX_free");
    bind(library, crypto.init, "EVP_MAC_init");
    bind(library, crypto.update, "EVP_MAC_update");
    bind(library, crypto.final, "EVP_MAC_final");
    bind(library, crypto.utf8Parameter, "OSSL_PARAM_construct_utf8_string");
    bind(library, crypto.endParameter, "OSSL_PARAM_construct_end");
    return crypto;
}

// Loaded once by whichever thread comes first; a failure is thrown again by the next call.
const Crypto& crypto() {
    static const Crypto loaded = loadCrypto();
    return loaded;
}

}  // namespace

// A context keyed once; each message is signed on a copy of it, so the key is not worked in
// again for every message.
struct HmacSha256::Library {
    // Making a Library is what triggers the load, so a missing libcrypto throws before any handle
    // exists. The qualified name is needed because the member hides the function.
    const Crypto& crypto = diradez::crypto();
    EVP_MAC* mac = nullptr;
    EVP_MAC_CTX* keyed = nullptr;
};

HmacSha256::HmacSha256(const std::string& key) : library_(std::make_unique<Library>()) {
    const Crypto& crypto = library_->crypto;
    library_->mac = crypto.macFetch(nullptr, "HMAC", nullptr);
    require(library_->mac != nullptr, "finding HMAC in libcrypto");
    library_->keyed = crypto.contextNew(library_->mac);
    require(library_->keyed != nullptr, "making a context");
    // The parameter keeps a pointer to this array, not a copy, so it must live until init returns.
    // The length 0 passed below has OpenSSL measure the string itself.
    char digest[] = "SHA256";
    const OSSL_PARAM parameters[] = {crypto.utf8Parameter(OSSL_MAC_PARAM_DIGEST, digest, 0), crypto.endParameter()};
    require(
        crypto.init(library_->keyed, reinterpret_cast<const unsigned char*>(key.data()), key.size(), parameters) == 1,
        "keying");
}

HmacSha256::~HmacSha256() {
    library_->crypto.contextFree(library_->keyed);
    library_->crypto.macFree(library_->mac);
}

std::array<unsigned char, 32> HmacSha256::sign(std::string_view message) const {
    const Crypto& crypto = library_->crypto;
    // The deleter frees the copy on every way out, including a throw from require() below.
    std::unique_ptr<EVP_MAC_CTX, decltype(crypto.contextFree)> context(crypto.contextDup(library_->keyed),
                                                                       crypto.contextFree);
    require(context != nullptr, "copying the keyed context");
    std::array<unsigned char, 32> digest{};
    std::size_t length = 0;
    // The && order matters: final runs only after a successful update, and length is read only
    // once final has set it. Any length but 32 counts as a failure.
    require(crypto.update(context.get(), reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1 &&
                crypto.final(context.get(), digest.data(), &length, digest.size()) == 1 && length == digest.size(),
            "signing");
    return digest;
}
#endif

}  // namespace diradez
