// `lurpago verificar` on one court file: a name on the first line (a court file's, most of
// the time), then any bytes as the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "export/generator_table.h"
#include "export/verification.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto layouts = lurpa::exporter::todosOsLayouts();
    const std::string_view entrada(reinterpret_cast<const char*>(data), size);
    const std::size_t fimDoNome = entrada.find('\n');
    if (fimDoNome == std::string_view::npos) return 0;
    (void)lurpa::exporter::verificaArquivo(entrada.substr(0, fimDoNome), entrada.substr(fimDoNome + 1), layouts);
    return 0;
}
