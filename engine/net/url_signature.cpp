/*
 * Signs a URL by hashing it with the private key appended and adding the hex digest as the last
 * query parameter. The key goes only into the hashed text, not into the returned URL.
 */
#include "engine/net/url_signature.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace ink::net {

std::string hexDigest(SignatureHash hash, std::string_view data) {
  const EVP_MD* md = hash == SignatureHash::Md5 ? EVP_md5() : EVP_sha1();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(data.data(), data.size(), digest, &length, md, nullptr))
    throw std::runtime_error("message digest failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, so byte 0xA7 becomes "a7".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xF];
  }
  return out;
}

std::string signUrl(std::string_view url, std::string_view privateKey, SignatureHash hash) {
  std::string keyed(url);
  keyed += privateKey;
  std::string signed_(url);
  signed_ += url.find('?') == std::string_view::npos ? "?signature=" : "&signature=";
  signed_ += hexDigest(hash, keyed);
  return signed_;
}

}  // namespace ink::net
