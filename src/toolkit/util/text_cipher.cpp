/*
 * Encrypts and decrypts text under a password. Encrypt draws a salt, derives a key from it and the
 * password, encrypts the text as UTF-16LE and puts the salt in front of the result before encoding
 * it. Decrypt takes the same steps backwards, reading the salt from the front, so the layout and
 * the constants below must stay alike for both. Failures of OpenSSL and of the final text check
 * become CipherError through Require.
 */
#include "toolkit/util/text_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <utf8.h>

#include <array>
#include <memory>

#include "toolkit/util/base64.h"

namespace toolkit {
namespace {

constexpr int kSaltBytes = 8;
constexpr int kKeyBytes = 24;
constexpr int kIterations = 1000;

using Key = std::array<unsigned char, kKeyBytes>;

// With the values that OpenSSL expects.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Require(bool succeeded, const char* problem) {
  if (!succeeded) throw CipherError(problem);
}

Key DeriveKey(const std::string& password, std::span<const unsigned char> salt) {
  Key key;
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                 static_cast<int>(salt.size()), kIterations, kKeyBytes, key.data()),
          "The key can't be derived");
  return key;
}

Bytes TripleDes(Direction direction, const Key& key, std::span<const unsigned char> input) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // ECB takes no initialization vector, hence the null after the key.
  Require(context && EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, key.data(),
                                       nullptr, static_cast<int>(direction)),
          "Triple DES is not available");
  // Padding adds at least one byte and up to a whole block, so the output can be longer than the
  // input. The resize below cuts it to what was written.
  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
  int body = 0;
  int tail = 0;
  // When decrypting, the final call checks the padding, and it also fails if the input is no whole
  // number of blocks.
  Require(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(),
                           static_cast<int>(input.size())) &&
              EVP_CipherFinal_ex(context.get(), output.data() + body, &tail),
          "Bad padding: the password is wrong or the text is damaged");
  output.resize(body + tail);
  return output;
}

Bytes ToUtf16Le(std::string_view text) {
  Bytes bytes;
  // Invalid UTF-8 is replaced first, as the conversion would throw on it. The low byte goes first
  // on every machine: "A" gives 41 00.
  for (const char16_t unit : utf8::utf8to16(utf8::replace_invalid(text))) {
    bytes.push_back(unit & 0xff);
    bytes.push_back(unit >> 8);
  }
  return bytes;
}

// About one wrong password in 256 gets past the padding, and mostly ends here.
std::string FromUtf16Le(const Bytes& bytes) {
  constexpr const char* kProblem = "Not a text: the password is wrong or the text is damaged";
  // Besides refusing half a unit, this keeps bytes[i + 1] in range below.
  Require(bytes.size() % 2 == 0, kProblem);
  std::u16string units;
  for (std::size_t i = 0; i < bytes.size(); i += 2) units.push_back(bytes[i] | bytes[i + 1] << 8);
  try {
    return utf8::utf16to8(units);
  } catch (const utf8::exception&) {
    throw CipherError(kProblem);
  }
}

}  // namespace

std::string TextCipher::Encrypt(std::string_view text) const {
  Bytes message(kSaltBytes);
  // RAND_bytes may report failure as -1, which would count as true without the comparison.
  Require(RAND_bytes(message.data(), kSaltBytes) == 1, "There are no random bytes for the salt");
  // The message holds just the salt at this point, so the key must be derived before the body is
  // appended. "Hi" makes 4 bytes, padded to 8, and with the salt 16, so 24 Base64 digits.
  const Bytes body = TripleDes(Direction::Encrypt, DeriveKey(_password, message), ToUtf16Le(text));
  message.insert(message.end(), body.begin(), body.end());
  return EncodeBase64(message);
}

std::optional<std::string> TextCipher::Decrypt(std::string_view encrypted) const {
  const Bytes bytes = DecodeBase64(encrypted);
  // Even an empty text is encrypted to one block of padding, so what Encrypt returns is always
  // longer than the salt.
  if (bytes.size() <= kSaltBytes) return std::nullopt;
  const std::span message(bytes);
  const Key key = DeriveKey(_password, message.first(kSaltBytes));
  return FromUtf16Le(TripleDes(Direction::Decrypt, key, message.subspan(kSaltBytes)));
}

}  // namespace toolkit
