// The INI reader: TAVU.INI and NORVAPARAMS.ini as any bytes, then the keys the program reads.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texto(reinterpret_cast<const char*>(data), size);
    try {
        const auto ini = lurpa::db::IniFile::parse(texto);
        for (const char* chave : {"Ano", "Servidor", "Caminho_Base_Dados", "Tempo_Limite_Servidor", "Cache_Paginas"})
            (void)ini.read("TAVU", chave);
        (void)ini.hasSection("NORVA");
    } catch (const std::runtime_error&) {  // SimpleIni's refusal, reported as such
    }
    return 0;
}
