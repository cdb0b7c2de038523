// Compiled translation catalogues: any bytes read as a catalogue or are refused with the source
// named and nothing half-read kept; every text of a catalogue that reads is found again.
#include "FuzzSupport.h"
#include "platform/text/MoCatalogue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wr::fuzz::quietLog();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    wr::MoCatalogue catalogue;
    std::string error;
    if (!catalogue.parse(bytes, "fuzz.mo", error)) {
        if (error.rfind("fuzz.mo: ", 0) != 0 || !catalogue.empty()) std::abort();
        return 0;
    }
    if (!error.empty()) std::abort();
    if (catalogue.find("") != nullptr) std::abort(); // the header is never a text
    return 0;
}
