#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace toolkit {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// NOT FIT FOR NEW SECRETS: the cipher is weak, repeated blocks show through, and tampering goes
// unnoticed. The format is kept because stored texts may rely on it:
//
//   Base64(8-byte salt + TripleDES-ECB(key, the text as UTF-16LE with PKCS #7 padding))
//   key = 24 bytes of PBKDF2-HMAC-SHA1(the password as UTF-8, salt, 1000 iterations)
class TextCipher {
 public:
  explicit TextCipher(std::string_view password) : _password(password) {}

  // Differs every time, as the salt does.
  std::string Encrypt(std::string_view text) const;
  // Nothing when there is no more than a salt. Throws std::invalid_argument for a text that isn't
  // Base64, and CipherError when a wrong password or damage shows.
  std::optional<std::string> Decrypt(std::string_view encrypted) const;

 private:
  std::string _password;
};

}  // namespace toolkit
