/*
 * Wraps OpenSSL's digests, random bytes and AES-256-GCM. `Seal` and `Unseal` share `Begin`,
 * `Apply` and `Finish`, and differ in the direction and in whether the tag is fetched after
 * `Finish` or set before it. Failed OpenSSL calls throw, except for the final step of `Unseal`,
 * where failure means that the text does not match.
 */
#include "engine/platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace plume::crypto {
namespace {

// A sealed text is the nonce, the cipher text and the tag.
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
// The values are those that `EVP_CipherInit_ex` takes for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(int result) {
    // OpenSSL reports failure as 0 or a negative number, so only 1 passes.
    if (result != 1) throw std::runtime_error("a cryptographic operation failed");
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(static_cast<size_t>(EVP_MD_get_size(algorithm)), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr));
    return digest;
}

Cipher Begin(Direction direction, std::string_view key, std::string_view nonce) {
    if (key.size() != kKeyBytes) throw std::invalid_argument("a key has 32 bytes");
    Cipher cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), direction));
    return cipher;
}

std::string Apply(const Cipher& cipher, std::string_view input) {
    // GCM does not pad: the output is as long as the input.
    std::string output(input.size(), '\0');
    int written = 0;
    Check(EVP_CipherUpdate(cipher.get(), Out(output), &written, In(input), static_cast<int>(input.size())));
    return output;
}

// Gives the result back unchecked, because a failure is an error in `Seal` but an ordinary outcome
// in `Unseal`. GCM writes no bytes here.
int Finish(const Cipher& cipher) {
    unsigned char nothing = 0;
    int written = 0;
    return EVP_CipherFinal_ex(cipher.get(), &nothing, &written);
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), static_cast<int>(count)));
    return bytes;
}

std::string Seal(std::string_view key, std::string_view plain) {
    // A nonce must not repeat under one key, or GCM loses its protection; hence a new random one
    // each time.
    const std::string nonce = RandomBytes(kNonceBytes);
    const Cipher cipher = Begin(kEncrypt, key, nonce);
    const std::string secret = Apply(cipher, plain);
    Check(Finish(cipher));
    std::string tag(kTagBytes, '\0');
    // The tag exists only once the encryption is finished.
    Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()));
    return nonce + secret + tag;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view sealed) {
    // Even an empty text seals to 12 + 16 = 28 bytes, so anything shorter cannot be one.
    if (key.size() != kKeyBytes || sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
    const Cipher cipher = Begin(kDecrypt, key, sealed.substr(0, kNonceBytes));
    std::string plain = Apply(cipher, sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes));
    std::string tag(sealed.substr(sealed.size() - kTagBytes));
    Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()));
    // The text is decrypted before the tag is compared, so it must not leave this function until
    // this check has passed.
    if (Finish(cipher) != 1) return std::nullopt;
    return plain;
}

}  // namespace plume::crypto
