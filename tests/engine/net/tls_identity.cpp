/*
 * Makes a P-256 key and a certificate signed with that same key, writes the certificate out as PEM
 * and loads both into a server context. Only the certificate reaches the disk; the key stays in
 * memory. The steps passed to check() throw when they fail.
 */
#include "tests/engine/net/tls_identity.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace ink::test {

namespace {
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("self-signed certificate: ") + what);
}

void addExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  check(ext && X509_add_ext(cert, ext, -1), "extension");
  // X509_add_ext() stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(ext);
}
}  // namespace

TlsIdentity::TlsIdentity(const std::filesystem::path& dir) : certFile_(dir / "loopback-cert.pem") {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  check(key && cert, "allocation");
  // X.509 counts versions from zero: 2 means version 3, the one that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60 * 60);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject must be the same name for a self-signed certificate.
  X509_set_issuer_name(cert.get(), name);
  // Clients that connect by address look for it here rather than in the common name.
  addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
  addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");

  FILE* out = std::fopen(certFile_.c_str(), "wb");
  check(out && PEM_write_X509(out, cert.get()), "writing");
  std::fclose(out);

  ctx_.reset(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  check(ctx_ && SSL_CTX_use_certificate(ctx_.get(), cert.get()) == 1 &&
            SSL_CTX_use_PrivateKey(ctx_.get(), key.get()) == 1,
        "server context");
}

}  // namespace ink::test
