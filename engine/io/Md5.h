#pragma once
// MD5 digests through OpenSSL's EVP interface. MD5 serves only as an integrity check of files the game writes
// itself (against damage and casual editing); nothing here is meant to resist a deliberate forger.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A digest fed in pieces, so a salt and a file's text can be hashed without joining them first.
class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void Update(std::string_view bytes);
    // The digest of everything fed since construction or the last FinishHex, as 32 lower-case hexadecimal
    // digits; the empty text when the crypto library cannot give MD5 (a FIPS-only build), so callers can tell
    // "cannot check" from "does not match". The digest starts over afterwards.
    std::string FinishHex();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// MD5 of the bytes, as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
