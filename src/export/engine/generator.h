#pragma once
// What a record generator receives from the run: the run's choices, its queries (one
// consistent read of the database), the file it writes and the validation log. A generator
// is its file's layouts, its queries and its rules; it never touches the run's counters.
//
//   void TRB(Geracao& g) {
//       g.arq.Criar_Arquivo(kLayoutTRB, g.ctx.nomeMensal("TRB"));
//       for (const db::Row r : g.db.SQL(consulta(g.ctx))) g.arq.grava(kRegistro10, {r["a"], r["b"]});
//       g.arq.Fechar_Arquivo();
//   }

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/dataset.h"
#include "db/sql.h"
#include "export/engine/layout.h"
#include "export/engine/run_context.h"

namespace lurpa::exporter {

// One value of a record line, in its text form (a field as the program reads it "as text").
class Valor {
public:
    Valor(std::string texto) : texto_(std::move(texto)) {}      // NOLINT: values read naturally
    Valor(std::string_view texto) : texto_(texto) {}            // NOLINT
    Valor(const char* texto) : texto_(texto) {}                 // NOLINT
    Valor(const db::Field& campo) : texto_(campo.asString()) {} // NOLINT
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Valor(I numero) : texto_(std::to_string(numero)) {}         // NOLINT
    // A code the database keeps as text but the court reads as a number (a source of funds, a
    // link code), read as it is stored rather than converted by the query, which would end
    // the run on one bad row. Digits (blanks aside) are written by the field's type; any
    // other text is not converted: the writer logs it naming file, line, field and value,
    // and writes the field as zeros.
    static Valor numero(std::string armazenado);

    const std::string& texto() const { return texto_; }
    // A `numero` whose text is not one.
    bool inconversivel() const { return inconversivel_; }

private:
    std::string texto_;
    bool inconversivel_ = false;
};

// A whole number kept as text (a code of digits, blanks around it allowed): its value; nullopt
// for a text without digits, with anything else in it, or of more than 18 digits.
inline std::optional<std::int64_t> inteiroArmazenado(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return std::nullopt;
    const std::string_view numero = texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
    if (numero.size() > 18 || !std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t valor = 0;
    for (const char c : numero) valor = valor * 10 + (c - '0');
    return valor;
}

inline Valor Valor::numero(std::string armazenado) {
    Valor valor(std::move(armazenado));
    valor.inconversivel_ = !std::all_of(valor.texto_.begin(), valor.texto_.end(),
                                        [](char c) { return (c >= '0' && c <= '9') || c == ' '; });
    return valor;
}

// The values of one line, one per field of its record that is not a filler, in field order.
using Valores = std::vector<Valor>;

inline Valores operator+(Valores a, const Valores& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The run's reads: every query of a run sees the database as it was when the run started.
class ConsultasDaGeracao {
public:
    virtual ~ConsultasDaGeracao() = default;
    // The file's main query: its row count is the file's progress total.
    virtual db::DataSet SQL(const db::Sql& sql) = 0;
    // Any other query.
    virtual db::DataSet Consulta(const db::Sql& sql) = 0;
    // A statement that writes, in the run's own write transaction: committed only when the
    // run ends without errors.
    virtual std::int64_t Executa(const db::Sql& sql) = 0;
};

// The file being written.
class ArquivoDaGeracao {
public:
    virtual ~ArquivoDaGeracao() = default;
    // Creates the file `nome` in the output folder, to be written on `layout`.
    virtual void Criar_Arquivo(const LayoutArquivo& layout, const std::string& nome) = 0;
    // Encodes one line of `registro` and writes it. A value that does not fit its field is
    // cut to the width and logged, naming the file, line, field and value.
    virtual void grava(const Registro& registro, const Valores& valores) = 0;
    // Writes the trailer when the layout has one, and closes the file.
    virtual void Fechar_Arquivo() = 0;
    // The line number of the next line.
    virtual int Seq() const = 0;
    // The name of the file being written.
    virtual const std::string& Arq() const = 0;
    // Shows a text in the "Registro Atual" label.
    virtual void RegistroAtual(const std::string& texto) = 0;
};

// The validation log.
class LogDaGeracao {
public:
    virtual ~LogDaGeracao() = default;
    // tipo "A" is a warning; any other is an error.
    virtual void Log(const std::string& erro, const std::string& descricao, const std::string& tipo,
                     const std::string& arquivo, const std::string& problema, const std::string& solucao,
                     int linha) = 0;
};

struct Geracao {
    const RunContext& ctx;
    ConsultasDaGeracao& db;
    ArquivoDaGeracao& arq;
    LogDaGeracao& log;

    // An entry of the file being written, at the line about to be written.
    void loga(const std::string& erro, const std::string& descricao, const std::string& tipo,
              const std::string& problema, const std::string& solucao) {
        log.Log(erro, descricao, tipo, arq.Arq(), problema, solucao, arq.Seq());
    }
};

using Generator = void (*)(Geracao& g);

// One file of a kind of delivery: its code, its generator and its layout.
struct GeneratorEntry {
    const char* codigo;
    Generator gerar;
    const LayoutArquivo* layout;
};

}  // namespace lurpa::exporter
