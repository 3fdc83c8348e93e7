#include "fuzz/FuzzOne.h"

// libFuzzer's entry point: the target's input, as libFuzzer mutates it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return ringpath::fuzz::FuzzOne(data, size);
}
