/*
 * Lays out the error report of a run's log as bands of cells over a data set with the fields ERRO,
 * DESCRICAO and SOLUCAO. relatorioDeErros serves one delivery: its page header carries the title,
 * page number, entity, month and column titles, followed by one detail band per log entry.
 * relatorioDeErrosDoLote serves a batch: the page header keeps only title and page number, and
 * each delivery is a list with its own entity, month and column heading. Both share margins,
 * footer and the column constants, so the titles sit over their detail fields.
 */
#include "export/engine/error_report.h"

#include "base/fornecedor.h"

namespace lurpa::exporter {
namespace {

using reports::Align;
using reports::Band;
using reports::Cell;
using reports::Content;
using reports::Report;

constexpr double kMargem = 6.35;
// The width between the margins: 210 − 2 × 6.35 = 197.3.
constexpr double kLargura = 210.0 - 2 * kMargem;

// Where each column starts and how wide it is.
constexpr double kCodigoX = 0, kCodigoLargura = 25;
constexpr double kDescricaoX = 26, kDescricaoLargura = 70;
// The solution column takes what is left: 197.3 − 97 = 100.3. A 1-wide gap separates each column
// from the next.
constexpr double kSolucaoX = 97, kSolucaoLargura = kLargura - kSolucaoX;

Cell texto(std::string text, double left, double top, double width, double points, bool bold = false) {
    Cell c;
    c.text = std::move(text);
    c.left = left;
    c.top = top;
    c.width = width;
    // A 9-point cell is 9 × 0.46 = 4.14 high.
    c.height = points * 0.46;  // one line of the font, with its leading
    c.font = {points, bold, false};
    return c;
}

Cell campo(std::string field, double left, double width, bool wrap) {
    Cell c;
    c.content = Content::Field;
    c.field = std::move(field);
    c.left = left;
    // Fields sit 0.8 below the top of the 5.5-high detail band.
    c.top = 0.8;
    c.width = width;
    c.wrap = wrap;
    return c;
}

void tituloEPagina(Band& b) {
    b.cells.push_back(texto("RELATÓRIOS DE ERROS PARA GERAÇÃO DOS ARQUIVOS ", 0, 0, 150, 12, true));
    // The page-number cell runs from 150 to the right margin, 47.3 wide, beside the 150-wide
    // title.
    Cell pagina = texto("Página {page} de {pages}", 150, 1, kLargura - 150, 8);
    pagina.content = Content::PageNumber;
    pagina.align = Align::Right;
    b.cells.push_back(pagina);
}

// The delivery's heading: its entity and month from `top`, the columns' titles 8 mm below.
void entidadeMesEColunas(Band& b, const std::string& entidade, const std::string& mes, double top) {
    // The column titles at top + 8 must fit in the caller's band: 9 + 8 = 17 in the page header's
    // 22, and 3 + 8 = 11 in a batch heading's 16.
    b.cells.push_back(texto("Entidade:", 0, top, 19, 9, true));
    // The longest name (100 characters and the number) takes two lines before "Mes:".
    Cell nome = texto(entidade, 19, top + 0.3, 111, 8);
    nome.wrap = true;
    b.cells.push_back(nome);
    b.cells.push_back(texto("Mes:", 132, top, 10, 9, true));
    b.cells.push_back(texto(mes, 142, top, kLargura - 142, 9));
    b.cells.push_back(texto("Código", kCodigoX, top + 8, kCodigoLargura, 9, true));
    b.cells.push_back(texto("Descrição", kDescricaoX, top + 8, kDescricaoLargura, 9, true));
    b.cells.push_back(texto("Solução", kSolucaoX, top + 8, kSolucaoLargura, 9, true));
}

Band cabecalho(const std::string& entidade, const std::string& mes) {
    Band b;
    b.height = 22;
    b.lineBelow = true;
    tituloEPagina(b);
    entidadeMesEColunas(b, entidade, mes, 9);
    return b;
}

Band detalhe() {
    Band b;
    b.height = 5.5;
    b.lineBelow = true;
    b.cells.push_back(campo("ERRO", kCodigoX, kCodigoLargura, false));
    b.cells.push_back(campo("DESCRICAO", kDescricaoX, kDescricaoLargura, true));
    b.cells.push_back(campo("SOLUCAO", kSolucaoX, kSolucaoLargura, true));
    return b;
}

Band rodape() {
    Band b;
    b.height = 6;
    b.lineAbove = true;
    b.cells.push_back(texto(std::string(kFornecedor.razaoSocial), 0, 1.5, kLargura, 7));
    return b;
}

db::DataSet dados(const std::vector<LogEntry>& log) {
    db::DataSet data({{"ERRO"}, {"DESCRICAO"}, {"SOLUCAO"}});
    for (const LogEntry& e : log) data.addRow({e.erro, e.descricao, e.solucao});
    return data;
}

Report comCabecalhoERodape(Band cabecalhoDaPagina) {
    Report r;
    r.title = "Relatório de Erros";
    r.margins = {kMargem, kMargem, kMargem, kMargem};
    r.pageHeader = std::move(cabecalhoDaPagina);
    r.pageFooter = rodape();
    return r;
}

// A batch's delivery under its heading; one with an empty log says so, so that every
// delivery shows.
reports::List listaDaEntrega(const LogDaEntrega& entrega) {
    reports::List lista;
    lista.flow = reports::Flow::Below;
    lista.data = dados(entrega.log);
    // This row fills all three fields, so the list is never empty.
    if (entrega.log.empty()) lista.data.addRow({"", "Nenhuma inconsistência encontrada.", ""});
    Band cabecalho;
    cabecalho.height = 16;
    cabecalho.lineBelow = true;
    entidadeMesEColunas(cabecalho, entrega.entidade, entrega.mes, 3);
    lista.header = std::move(cabecalho);
    lista.detail = detalhe();
    return lista;
}

}  // namespace

reports::Report relatorioDeErros(const std::vector<LogEntry>& log, const std::string& entidade,
                                 const std::string& mes) {
    reports::Report r = comCabecalhoERodape(cabecalho(entidade, mes));
    reports::List lista;
    // The single delivery's list has no heading of its own; its entity and month are in the page
    // header.
    lista.data = dados(log);
    lista.detail = detalhe();
    r.lists.push_back(std::move(lista));
    return r;
}

reports::Report relatorioDeErrosDoLote(const std::vector<LogDaEntrega>& entregas) {
    Band titulo;
    // Only the title and page number, since each delivery's list brings its own heading.
    titulo.height = 8;
    tituloEPagina(titulo);
    reports::Report r = comCabecalhoERodape(std::move(titulo));
    for (const LogDaEntrega& entrega : entregas) r.lists.push_back(listaDaEntrega(entrega));
    return r;
}

}  // namespace lurpa::exporter
