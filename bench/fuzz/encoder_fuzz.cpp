// The court files' field encoder and the code-page conversions: any text, any type, any width.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "export/engine/encoder.h"

namespace {

using lurpa::exporter::Tipo;
constexpr Tipo kTipos[] = {Tipo::S, Tipo::N, Tipo::ND, Tipo::V, Tipo::DSBarra, Tipo::Brancos};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const Tipo tipo = kTipos[data[0] % std::size(kTipos)];
    const int tamanho = data[1] % 64;
    const std::string_view valor(reinterpret_cast<const char*>(data + 2), size - 2);
    try {
        (void)lurpa::exporter::encodeField(tipo, valor, tamanho);
    } catch (const lurpa::exporter::ConversionError&) {  // a value of another type is refused
    }
    const std::string cp1252 = lurpa::utf8ToCp1252(valor);
    (void)lurpa::cp1252ToUtf8(cp1252);
    (void)lurpa::cp1252ToUtf8(valor);
    (void)lurpa::utf8Length(valor);
    return 0;
}
