/*
 * Builds a P-256 certificate in memory, signed with its own key, so that one certificate can act
 * as a server's identity and as the root a client trusts. The constructor aborts the process when
 * a checked OpenSSL step fails, the destructor frees key and certificate, and WritePem exports the
 * certificate without the key.
 */
#include "platform/net/SelfSignedCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>

namespace vyr::test {

namespace {

void AddExtension(X509* certificate, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) std::abort();
    // The certificate takes a copy, so the extension is freed here; -1 appends it.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate(const std::string& dnsName) {
    m_Key = EVP_EC_gen("P-256");
    m_Certificate = X509_new();
    if (!m_Key || !m_Certificate) std::abort();
    // The field counts from zero: 2 means version 3, which extensions require.
    X509_set_version(m_Certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(m_Certificate), 1);
    // Valid from an hour ago until a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(m_Certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(m_Certificate), 86400);
    X509_set_pubkey(m_Certificate, m_Key);
    X509_NAME* name = X509_get_subject_name(m_Certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(dnsName.c_str()), -1, -1, 0);
    X509_set_issuer_name(m_Certificate, name);
    AddExtension(m_Certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(m_Certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(m_Certificate, NID_subject_alt_name, "DNS:" + dnsName);
    // Signing comes last, because the signature covers everything set above.
    if (X509_sign(m_Certificate, m_Key, EVP_sha256()) == 0) std::abort();
}

SelfSignedCertificate::~SelfSignedCertificate() {
    X509_free(m_Certificate);
    EVP_PKEY_free(m_Key);
}

bool SelfSignedCertificate::WritePem(const std::filesystem::path& file) const {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    const bool ok = PEM_write_X509(out, m_Certificate) == 1;
    // fclose is called first, so the file is closed even after a failed write, and a failed flush
    // also returns false.
    return std::fclose(out) == 0 && ok;
}

}  // namespace vyr::test
