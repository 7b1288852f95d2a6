#pragma once
// The demo municipality's fixed facts, shared by the subjects that write its rows: the year,
// the entities and the budget units. A subject that needs an entity or a unit takes it from
// here rather than repeating its codes.

#include <stdexcept>
#include <string>

namespace lurpa::tavudb::demo {

inline constexpr int kAno = 2018;
inline constexpr const char* kMunicipio = "SANTA LUZIA DO ARAGUAMIRIM";
inline constexpr const char* kCodMunic = "0987";  // the court's code of the municipality

// Entities (TABEMPRESA.EMPRESA).
inline constexpr int kPrefeitura = 1;
inline constexpr int kCamara = 2;
inline constexpr int kFundeb = 3;
inline constexpr int kSaude = 4;

// A budget unit and, for the demo's budget lines, the entity that uses it, its function,
// subfunction, programme and source of funds (group and code).
struct Unidade {
    const char* poder;
    const char* orgao;
    const char* unidade;
    const char* codlo;
    const char* nome;
    int codaudesp;  // the court's unit code
    int codtce;     // the unit's type; 4 gives a consolidation number in a prefeitura
    int empresa;
    const char* funcao;
    const char* subfuncao;
    const char* programa;
    const char* fonGrupo;
    const char* fonCodigo;
};

inline constexpr Unidade kUnidades[] = {
    // poder orgao unidade codlo        nome                                           tce  tipo empresa      fun   sub    prog    fonte
    {"01", "02", "001", "01.02.001", "GABINETE DO PREFEITO",                          1, 1, kPrefeitura, "04", "122", "0001", "1", "00"},
    {"01", "03", "001", "01.03.001", "SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO E FINANÇAS", 2, 1, kPrefeitura, "04", "123", "0002", "1", "00"},
    {"01", "04", "001", "01.04.001", "SECRETARIA MUNICIPAL DE EDUCAÇÃO",              3, 4, kPrefeitura, "12", "361", "0010", "1", "01"},
    {"01", "04", "002", "01.04.002", "FUNDEB - MANUTENÇÃO DA EDUCAÇÃO BÁSICA",        1, 1, kFundeb,     "12", "361", "0011", "1", "18"},
    {"01", "05", "001", "01.05.001", "FUNDO MUNICIPAL DE SAÚDE",                      1, 1, kSaude,      "10", "301", "0020", "1", "02"},
    {"02", "01", "001", "02.01.001", "CÂMARA MUNICIPAL",                              1, 1, kCamara,     "01", "031", "0030", "1", "00"},
};

// The first budget unit of an entity.
inline const Unidade& unidadeDa(int empresa) {
    for (const Unidade& u : kUnidades) {
        if (u.empresa == empresa) return u;
    }
    throw std::logic_error("demo: no unit for entity " + std::to_string(empresa));
}

}  // namespace lurpa::tavudb::demo
