// `lurpago verificar` on a delivery's archive: any bytes as the ZIP file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/platform/system.h"
#include "export/delivery_files.h"
#include "export/generator_table.h"
#include "export/verification.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto layouts = lurpa::exporter::todosOsLayouts();
    static const std::filesystem::path zip =
        std::filesystem::temp_directory_path() /
        ("lurpago_fuzz_" + std::to_string(lurpa::platform::idDoProcesso()) + ".zip");
    std::FILE* f = std::fopen(zip.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    try {
        (void)lurpa::exporter::verificaCaminho(zip, layouts);
    } catch (const lurpa::exporter::ErroDeLeitura&) {  // not an archive, or one without files
    }
    return 0;
}
