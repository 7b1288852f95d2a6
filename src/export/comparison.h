#pragma once
// What changed between two deliveries of the same kind and month: a clerk generates a month
// again (after a correction, after the court returns it) and must say what changed before
// sending it again. Each file is unchanged, included, excluded or changed; in a changed file
// the records are paired by their type and key (the fields the layout marks with kChave),
// or, where the layout marks none, in the order of the file, after the records that are
// the same byte for byte are paired wherever they are. A changed record names each field
// that changed, with its value before and after. Line numbers are not compared: a record
// moved by an inclusion above it is not changed, and the files' line counts are told once.
// Pairing hashes every line once, so the work grows with the files' size.

#include <filesystem>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/delivery_files.h"
#include "export/engine/layout.h"

namespace lurpa::exporter {

enum class Mudanca { Alterado, Incluido, Excluido };

struct CampoAlterado {
    std::string nome;
    std::string antes;  // the field's text (readable, blanks on the right cut)
    std::string depois;

    friend bool operator==(const CampoAlterado&, const CampoAlterado&) = default;
};

struct ValorDaChave {
    std::string campo;
    std::string valor;
};

struct RegistroComparado {
    Mudanca mudanca = Mudanca::Alterado;
    std::string tipo;                   // the record type, "10"
    std::vector<ValorDaChave> chave;    // empty when the layout marks no key
    int linhaAntes = 0;                 // 0 for an included record
    int linhaDepois = 0;                // 0 for an excluded record
    std::string texto;                  // the record's line without its number (readable)
    std::vector<CampoAlterado> campos;  // what changed, for a changed record
};

enum class SituacaoDoArquivo { Igual, Alterado, Incluido, Excluido };

struct ArquivoComparado {
    std::string nome;
    SituacaoDoArquivo situacao = SituacaoDoArquivo::Igual;
    int linhasAntes = 0;  // lines of the file, its trailer included
    int linhasDepois = 0;
    std::vector<RegistroComparado> registros;  // the changed ones, then the included, then the excluded

    int quantos(Mudanca m) const;
};

struct Comparacao {
    std::vector<ArquivoComparado> arquivos;  // by name

    bool iguais() const;
};

// Two paths that are not deliveries of the same kind and month.
class EntregasIncomparaveis : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compares the files of two deliveries, paired by name (in any letter case); two lone files
// are paired whatever their names. Throws EntregasIncomparaveis.
Comparacao comparaArquivos(const std::vector<ArquivoDaEntrega>& antes, const std::vector<ArquivoDaEntrega>& depois,
                           std::span<const LayoutArquivo* const> layouts);

// Reads and compares two deliveries, each a court file, a folder or a ZIP archive. Throws
// ErroDeLeitura and EntregasIncomparaveis.
Comparacao comparaEntregas(const std::filesystem::path& antes, const std::filesystem::path& depois,
                           std::span<const LayoutArquivo* const> layouts);

// What a person reads: one line per file that changed ("REC0318.txt: 3 registros alterados,
// 1 incluído") and the count of files compared.
std::string resumoDaComparacao(const Comparacao& c);

// The changed files record by record: type, line and key of each record, and each changed
// field with its value before and after.
std::string detalheDaComparacao(const Comparacao& c);

// What a program reads: a CSV (";" between fields, UTF-8) with a header and one line per
// changed field, per included or excluded record or file, and per file whose line count
// changed.
void escreveCsvDaComparacao(const Comparacao& c, std::ostream& out);

}  // namespace lurpa::exporter
