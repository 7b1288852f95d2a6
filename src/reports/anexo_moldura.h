#pragma once
// The frame every annex statement prints in, and the pieces its columns are made of: the
// page header (logo, the state's heading, the title, "Entidade:", "Mês:", page N of M), the
// column captions (one line, or a caption spanning the sub-columns under it), the money
// format, and the signature block at the end.

#include <string>
#include <vector>

#include "reports/anexo.h"
#include "reports/layer/report.h"

namespace lurpa::reports::moldura {

// The heading of the state, above every statement's title.
inline constexpr const char* kCabecalhoEstado = "ESTADO DE GOIÁS";

// One printed column: its caption, the column of the data it shows and how.
struct Coluna {
    Coluna(std::string titulo_, std::string campo_, double largura_, Format formato_ = Format::Text,
           int digitos_ = 0, bool soma_ = false, bool quebra_ = false, std::string grupo_ = {})
        : titulo(std::move(titulo_)),
          campo(std::move(campo_)),
          largura(largura_),
          formato(formato_),
          digitos(digitos_),
          soma(soma_),
          quebra(quebra_),
          grupo(std::move(grupo_)) {}

    std::string titulo;
    std::string campo;
    double largura = 20;
    Format formato = Format::Text;
    int digitos = 0;
    bool soma = false;     // money columns summed in the totals
    bool quebra = false;   // long text broken into lines
    std::string grupo;     // a caption over this and the next columns of the same group
};

// A text cell.
Cell texto(std::string text, double left, double top, double width, double points = 7, bool bold = false,
           Align align = Align::Left);

// A report on paper, turned as asked, with the statement's page header (and the signature
// block as its summary when the settings show it; comAssinaturas false leaves it out).
Report relatorio(const ContextoAnexo& c, const std::string& titulo, const std::string& nome, Paper paper,
                 Orientation orientation, bool comAssinaturas = true);

// The captions of the columns, laid from the left; a group's caption spans its columns on a
// line of its own above theirs.
Band cabecalhoDasColunas(const std::vector<Coluna>& colunas);

// A band with one cell per column: the row's values, or (sums true) the sums of the summed
// columns, the others blank.
Band linhaDasColunas(const std::vector<Coluna>& colunas, bool sums, double height = 4);

// A band: the label over the first columns (up to the first summed one) and the sums of the
// summed columns.
Band totalDasColunas(const std::vector<Coluna>& colunas, const std::string& rotulo, bool bold = true);

// A list of the columns: captions, a line per row, and the label with the totals.
List lista(db::DataSet data, const std::vector<Coluna>& colunas, const std::string& rotuloTotal);

// The signature block: the three signatories side by side, each a rule over the name, the
// post and the tax number.
Band blocoDeAssinaturas(const Assinaturas& a, double width);

// The width of the columns together.
double largura(const std::vector<Coluna>& colunas);

}  // namespace lurpa::reports::moldura
