/*
 * Builds the frame the annex statements print in: a report with the page header, and for a list of
 * Coluna the header, detail and total bands of a list. Columns are laid from the left, each one's
 * left edge being the sum of the widths before it, and each cell sits inset inside its column.
 * lista joins cabecalhoDasColunas, linhaDasColunas and totalDasColunas over the same columns, so
 * captions, values and totals line up. relatorio sets the page header and, when asked, the
 * signature block as the summary.
 */
#include "reports/anexo_moldura.h"

#include <numeric>

#include "reports/layer/page_layout.h"

namespace lurpa::reports::moldura {
namespace {

constexpr double kLinha = 4.0;  // one line of 7 points with its leading
constexpr double kPontosDoTitulo = 7;

Cell campo(const Coluna& c, double left) {
    Cell cell;
    cell.content = Content::Field;
    cell.field = c.campo;
    cell.format = c.formato;
    cell.digits = c.digitos;
    // The cell starts 0.5 inside the column and is 1 narrower, leaving 0.5 clear on each side.
    cell.left = left + 0.5;
    cell.top = 0.5;
    cell.width = c.largura - 1;
    cell.height = kLinha - 0.5;
    cell.font = {7, false, false};
    cell.align = c.formato == Format::Money ? Align::Right : Align::Left;
    cell.wrap = c.quebra;
    return cell;
}

Cell soma(const Coluna& c, double left) {
    Cell cell = campo(c, left);
    cell.content = Content::Sum;
    cell.format = Format::Money;
    cell.wrap = false;
    cell.font.bold = true;
    return cell;
}

// A column's caption, smaller where it is wider than its column: never cut.
Cell tituloDaColuna(std::string text, double left, double top, double width, Align align) {
    Cell c = texto(std::move(text), left, top, width, kPontosDoTitulo, true, align);
    const double largo = estimatedTextWidth(c.font, c.text);
    // The size shrinks in proportion: a caption estimated 30 wide in a column 24 wide gets 7 × 24
    // / 30 = 5.6 points.
    if (largo > width) c.font.points *= width / largo;
    return c;
}

}  // namespace

Cell texto(std::string text, double left, double top, double width, double points, bool bold, Align align) {
    Cell c;
    c.text = std::move(text);
    c.left = left;
    c.top = top;
    c.width = width;
    // The height follows the size: 7 points give 3.22, 10 points 4.6.
    c.height = points * 0.46;
    c.font = {points, bold, false};
    c.align = align;
    return c;
}

double largura(const std::vector<Coluna>& colunas) {
    return std::accumulate(colunas.begin(), colunas.end(), 0.0,
                           [](double total, const Coluna& c) { return total + c.largura; });
}

Report relatorio(const ContextoAnexo& c, const std::string& titulo, const std::string& nome, Paper paper,
                 Orientation orientation, bool comAssinaturas) {
    Report r;
    r.title = nome;
    r.paper = paper;
    r.orientation = orientation;
    r.margins = {8, 8, 8, 8};
    const double w = bodyWidth(r);
    Band h;
    h.height = 22;
    h.lineBelow = true;
    // Without a logo the title cells still start at 22, leaving the logo's place blank.
    if (!c.logo.empty()) {
        Cell logo;
        logo.content = Content::Image;
        logo.image = c.logo;
        logo.width = 18;
        logo.height = 18;
        h.cells.push_back(logo);
    }
    h.cells.push_back(texto(kCabecalhoEstado, 22, 0, w - 72, 10, true));
    Cell pagina = texto("Página {page} de {pages}", w - 50, 0, 50, 7, false, Align::Right);
    pagina.content = Content::PageNumber;
    h.cells.push_back(pagina);
    h.cells.push_back(texto(titulo, 22, 6, w - 22, 10, true));
    h.cells.push_back(texto("Entidade:", 22, 13, 15, 8, true));
    h.cells.push_back(texto(c.ppEntidade, 37, 13, w - 37 - 60, 8));
    h.cells.push_back(texto("Mês:", w - 58, 13, 8, 8, true));
    h.cells.push_back(texto(c.ppMes, w - 50, 13, 50, 8));
    r.pageHeader = h;
    if (comAssinaturas && c.assinaturas.mostrar) r.summary = blocoDeAssinaturas(c.assinaturas, w);
    return r;
}

Band cabecalhoDasColunas(const std::vector<Coluna>& colunas) {
    bool agrupa = false;
    for (const Coluna& c : colunas) agrupa = agrupa || !c.grupo.empty();
    // With any grouped column the band gets a second line, group captions on the top one and
    // column captions below: grouped it is 4.5 + 4 + 1.5 = 10 high, otherwise 5.5.
    const double linhaDeBaixo = agrupa ? kLinha + 0.5 : 0;
    Band b;
    b.height = linhaDeBaixo + kLinha + 1.5;
    b.lineAbove = true;
    b.lineBelow = true;
    double left = 0;
    // i advances inside the loop, by one for an ungrouped column or past the whole run of columns
    // sharing a group.
    for (std::size_t i = 0; i < colunas.size();) {
        const Coluna& c = colunas[i];
        if (c.grupo.empty()) {
            // A column without a group takes the caption down to the line of the sub-columns.
            b.cells.push_back(tituloDaColuna(c.titulo, left + 0.5, linhaDeBaixo / 2 + 0.7, c.largura - 1,
                                             c.formato == Format::Money ? Align::Right : Align::Left));
            left += c.largura;
            ++i;
            continue;
        }
        std::size_t j = i;
        double span = 0;
        // Only adjacent columns join a group; the same group name after a different column starts
        // a new caption.
        for (; j < colunas.size() && colunas[j].grupo == c.grupo; ++j) span += colunas[j].largura;
        b.cells.push_back(tituloDaColuna(c.grupo, left + 0.5, 0.7, span - 1, Align::Center));
        for (; i < j; ++i) {
            b.cells.push_back(
                tituloDaColuna(colunas[i].titulo, left + 0.5, linhaDeBaixo + 0.7, colunas[i].largura - 1, Align::Right));
            left += colunas[i].largura;
        }
    }
    return b;
}

Band linhaDasColunas(const std::vector<Coluna>& colunas, bool sums, double height) {
    Band b;
    b.height = height;
    double left = 0;
    for (const Coluna& c : colunas) {
        // With sums, a column that isn't summed gets no cell but still moves left on, so the sums
        // stay under their columns.
        if (!sums) b.cells.push_back(campo(c, left));
        else if (c.soma) b.cells.push_back(soma(c, left));
        left += c.largura;
    }
    return b;
}

Band totalDasColunas(const std::vector<Coluna>& colunas, const std::string& rotulo, bool bold) {
    Band b;
    b.height = kLinha + 1;
    b.lineAbove = true;
    double left = 0, rotuloAte = 0;
    bool antesDaPrimeiraSoma = true;
    for (const Coluna& c : colunas) {
        if (c.soma) {
            antesDaPrimeiraSoma = false;
            Cell s = soma(c, left);
            s.font.bold = bold;
            b.cells.push_back(s);
        } else if (antesDaPrimeiraSoma) {
            // The label spans only the unsummed columns before the first summed one; unsummed
            // columns after it stay blank.
            rotuloAte = left + c.largura;
        }
        left += c.largura;
    }
    // The label is inserted as the first cell, ahead of the sums.
    b.cells.insert(b.cells.begin(), texto(rotulo, 0.5, 0.5, rotuloAte - 1, 7, bold));
    return b;
}

List lista(db::DataSet data, const std::vector<Coluna>& colunas, const std::string& rotuloTotal) {
    List l;
    l.data = std::move(data);
    l.header = cabecalhoDasColunas(colunas);
    l.detail = linhaDasColunas(colunas, false);
    l.summary = totalDasColunas(colunas, rotuloTotal);
    return l;
}

Band blocoDeAssinaturas(const Assinaturas& a, double width) {
    Band b;
    b.height = 24;
    // The width is split in three, each signatory inset 4 on both sides; signatarios is read at
    // indexes 0 to 2, and an empty tax number leaves its line blank.
    const double cada = width / 3;
    for (int i = 0; i < 3; ++i) {
        const auto& s = a.signatarios[i];
        const double left = cada * i + 4;
        const double w = cada - 8;
        b.cells.push_back(texto("________________________________________", left, 10, w, 7, false, Align::Center));
        b.cells.push_back(texto(s.nome, left, 14, w, 7, true, Align::Center));
        b.cells.push_back(texto(s.cargo, left, 17.5, w, 7, false, Align::Center));
        b.cells.push_back(texto(s.cpf.empty() ? std::string() : "CPF: " + s.cpf, left, 21, w, 7, false, Align::Center));
    }
    return b;
}

}  // namespace lurpa::reports::moldura
