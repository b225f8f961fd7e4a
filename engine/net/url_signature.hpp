#pragma once
// Request signing of the trophy service: a hex digest of the full request URL with the game's private key appended,
// sent as a final `signature` query parameter.
#include <string>
#include <string_view>

namespace ink::net {

enum class SignatureHash { Md5, Sha1 };

// Lower-case hex digest of `data`.
std::string hexDigest(SignatureHash hash, std::string_view data);
// `url` with "&signature=<digest of url + privateKey>" (or "?signature=" when it has no query yet) appended.
std::string signUrl(std::string_view url, std::string_view privateKey, SignatureHash hash = SignatureHash::Md5);

}  // namespace ink::net
