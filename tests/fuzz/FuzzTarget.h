#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Each fuzz target is one function over one input. In the fuzz build the target's program
/// hands it to libFuzzer; in the test builds the regression test runs it over every committed
/// input, so an input that once crashed keeps being tried.
#ifdef VYR_FUZZ_MAIN
#define VYR_FUZZ_TARGET(function)                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) { \
        function(std::string_view(reinterpret_cast<const char*>(data), size));     \
        return 0;                                                                  \
    }
#else
#define VYR_FUZZ_TARGET(function)
#endif

namespace vyr::fuzz {

/// Aborts with a message when a property of the code under test does not hold, so libFuzzer
/// keeps the input (a plain crash would be kept too, but this says what went wrong).
void Require(bool holds, const char* what);
/// Names the input being run, for the message of a broken property (regression test runs).
void SetCurrentInput(std::string input);

void PlayerRecord(std::string_view input);
void SecuredValue(std::string_view input);
void Script(std::string_view input);
void Config(std::string_view input);
void Replay(std::string_view input);
void BoardRestore(std::string_view input);

}  // namespace vyr::fuzz
