/*
 * Wraps an OpenSSL digest context that is reused from one digest to the next. Begin arms it,
 * Update feeds it and FinishHex reads the result and arms it again; `ok` carries any failure along
 * until then.
 */
#include "engine/io/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {

struct Md5::State {
    EVP_MD_CTX* ctx = nullptr;
    bool ok = false;

    void Begin() {
        ok = ctx && EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1;
        if (!ok) log::Error("md5: the digest is not available from the crypto library");
    }
};

Md5::Md5() : state_(std::make_unique<State>()) {
    state_->ctx = EVP_MD_CTX_new();
    state_->Begin();
}

Md5::~Md5() { EVP_MD_CTX_free(state_->ctx); }

void Md5::Update(std::string_view bytes) {
    // After a failed step further input is ignored, and FinishHex gives the empty text instead of
    // a digest of part of the data.
    if (state_->ok && !bytes.empty()) state_->ok = EVP_DigestUpdate(state_->ctx, bytes.data(), bytes.size()) == 1;
}

std::string Md5::FinishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!state_->ok || EVP_DigestFinal_ex(state_->ctx, digest, &length) != 1) length = 0;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xA7 becomes "a7".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    state_->Begin();
    return out;
}

std::string Md5Hex(std::string_view bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.FinishHex();
}

}  // namespace engine
