/*
 * Compares two deliveries of fixed-width text files. comparaArquivos first requires both to share
 * a kind and a month, then pairs files by upper-case base name (or takes the single file of each
 * side) and marks each one equal, changed, included or excluded. A changed file is split into
 * lines read on a layout both names share. Lines are paired first by identical content, then by
 * record type and key fields, giving changed, included and excluded records. The result feeds a
 * summary, a detail text and a CSV, all held in plain strings that keep no views into the files.
 */
#include "export/comparison.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <unordered_map>

#include "base/csv.h"
#include "export/verification.h"
#include "export/engine/file_names.h"

namespace lurpa::exporter {
namespace {

// Type of the trailer line, which is left out of the records of a file whose layout has one.
constexpr std::string_view kTrailer = "99";
// Field name used when a change is shown as a whole line rather than field by field.
constexpr std::string_view kLinhaInteira = "Linha";
// Suffix dropped from a name before its period digits are read.
constexpr std::string_view kSufixoPlanejamento = "_LOA";

// A field's text as the reports show it: readable, without the blanks that pad it on the right.
std::string mostra(std::string_view bytes) {
    // npos means the field is empty or all blanks, so nothing is shown; "AB  " shows as "AB".
    const std::size_t fim = bytes.find_last_not_of(' ');
    return legivel(bytes.substr(0, fim == std::string_view::npos ? 0 : fim + 1));
}

// One record line of a file.
struct Linha {
    // Counts from 1 over every line of the file, the trailer included, so it names the line as it
    // stands in the file.
    int numero = 0;
    // texto and conteudo view the file's bytes, which must outlive the Linha.
    std::string_view texto;        // without its CR LF
    const Registro* registro;      // nullptr when the line does not fit its file's layout
    std::string_view conteudo;     // the text less the line number: what makes two records equal
    // The type, then each key field after a 0x1F separator: type "10" with keys "123" and "A"
    // gives "10\x1f123\x1fA". Off-layout lines keep the type alone, so they pair by their first
    // characters only.
    std::string chave;             // the type and the key fields' values
};

// Needs registro; posicao counts from 1, hence the minus one.
std::string_view valorDoCampo(const Linha& l, std::size_t i) {
    return l.texto.substr(static_cast<std::size_t>(l.registro->posicao(i) - 1),
                          static_cast<std::size_t>(l.registro->campos[i].tamanho));
}

// The records of a file on `layout` (nullptr for a file no layout names), the trailer left out.
struct Registros {
    std::vector<Linha> linhas;
    // Every line read, the skipped trailer included.
    int totalDeLinhas = 0;
};

// Splits on LF and drops a CR before it. A final LF adds no empty line, and empty content gives no
// lines.
Registros leRegistros(std::string_view conteudo, const LayoutArquivo* layout) {
    Registros r;
    for (std::size_t inicio = 0; inicio < conteudo.size();) {
        std::size_t fim = conteudo.find('\n', inicio);
        if (fim == std::string_view::npos) fim = conteudo.size();
        std::string_view texto = conteudo.substr(inicio, fim - inicio);
        if (!texto.empty() && texto.back() == '\r') texto.remove_suffix(1);
        inicio = fim + 1;
        ++r.totalDeLinhas;

        // A line shorter than kLarguraTipo gives a shorter type.
        const std::string_view tipo = texto.substr(0, kLarguraTipo);
        if (layout && layout->trailer && tipo == kTrailer) continue;  // its count is the file's line count
        Linha l{r.totalDeLinhas, texto, nullptr, texto, std::string(tipo)};
        // Only a line of exactly the layout's width, with a type the layout knows, is read field
        // by field; any other line keeps its whole text and has no fields.
        if (layout && static_cast<int>(texto.size()) == layout->largura) l.registro = layout->registro(tipo);
        if (l.registro) {
            // The sequence number at the end is left out, so a record that only moved still
            // compares equal.
            if (l.registro->numerado) l.conteudo.remove_suffix(kLarguraSequencia);
            for (std::size_t i = 0; i < l.registro->campos.size(); ++i) {
                if (!l.registro->campos[i].chave) continue;
                l.chave += '\x1f';
                l.chave += valorDoCampo(l, i);
            }
        }
        r.linhas.push_back(std::move(l));
    }
    return r;
}

// The names and shown values of the key fields, in layout order; none for an off-layout line.
std::vector<ValorDaChave> chaveDe(const Linha& l) {
    std::vector<ValorDaChave> chave;
    if (!l.registro) return chave;
    for (std::size_t i = 0; i < l.registro->campos.size(); ++i) {
        if (l.registro->campos[i].chave)
            chave.push_back({std::string(l.registro->campos[i].nome), mostra(valorDoCampo(l, i))});
    }
    return chave;
}

// Lines of different records, or of no record, are shown as one whole-line change; lines of the
// same record list each field that differs.
std::vector<CampoAlterado> camposAlterados(const Linha& antes, const Linha& depois) {
    if (!antes.registro || antes.registro != depois.registro)
        return {{std::string(kLinhaInteira), mostra(antes.conteudo), mostra(depois.conteudo)}};
    std::vector<CampoAlterado> campos;
    for (std::size_t i = 0; i < antes.registro->campos.size(); ++i) {
        const std::string_view a = valorDoCampo(antes, i);
        const std::string_view d = valorDoCampo(depois, i);
        if (a != d) campos.push_back({std::string(antes.registro->campos[i].nome), mostra(a), mostra(d)});
    }
    return campos;
}

// The type, key and shown text come from the after line when there is one; the missing side's line
// number is 0.
RegistroComparado registro(Mudanca m, const Linha* antes, const Linha* depois) {
    const Linha& l = depois ? *depois : *antes;
    RegistroComparado r;
    r.mudanca = m;
    r.tipo = std::string(l.texto.substr(0, kLarguraTipo));
    r.chave = chaveDe(l);
    r.linhaAntes = antes ? antes->numero : 0;
    r.linhaDepois = depois ? depois->numero : 0;
    if (m == Mudanca::Alterado)
        r.campos = camposAlterados(*antes, *depois);
    else
        r.texto = mostra(l.conteudo);
    return r;
}

// Pairs the records of a file's two versions: first those equal byte for byte (their line
// numbers aside), then the others of the same type and key in the order of the file.
std::vector<RegistroComparado> comparaRegistros(const Registros& antes, const Registros& depois) {
    const std::size_t nAntes = antes.linhas.size();
    std::vector<bool> antesPareado(nAntes, false), depoisPareado(depois.linhas.size(), false);

    std::unordered_map<std::string_view, std::vector<std::size_t>> iguais;  // last first, popped from the back
    for (std::size_t i = nAntes; i-- > 0;) iguais[antes.linhas[i].conteudo].push_back(i);
    for (std::size_t j = 0; j < depois.linhas.size(); ++j) {
        const auto it = iguais.find(depois.linhas[j].conteudo);
        if (it == iguais.end() || it->second.empty()) continue;
        // Identical lines pair silently and give no entry in the result.
        antesPareado[it->second.back()] = depoisPareado[j] = true;
        it->second.pop_back();
    }

    // Second pass over what is left: lines pair by chave, earliest before line first. A pair is a
    // change, and an after line with no match is an inclusion.
    std::unordered_map<std::string_view, std::vector<std::size_t>> daChave;
    for (std::size_t i = nAntes; i-- > 0;)
        if (!antesPareado[i]) daChave[antes.linhas[i].chave].push_back(i);
    std::vector<RegistroComparado> registros;
    for (std::size_t j = 0; j < depois.linhas.size(); ++j) {
        if (depoisPareado[j]) continue;
        const auto it = daChave.find(depois.linhas[j].chave);
        if (it == daChave.end() || it->second.empty()) {
            registros.push_back(registro(Mudanca::Incluido, nullptr, &depois.linhas[j]));
            continue;
        }
        antesPareado[it->second.back()] = true;
        registros.push_back(registro(Mudanca::Alterado, &antes.linhas[it->second.back()], &depois.linhas[j]));
        it->second.pop_back();
    }
    // Before lines still unpaired are exclusions, in file order.
    for (std::size_t i = 0; i < nAntes; ++i)
        if (!antesPareado[i]) registros.push_back(registro(Mudanca::Excluido, &antes.linhas[i], nullptr));
    // Stable, so entries are grouped by Mudanca's order and keep the order they were found in
    // within each group.
    std::stable_sort(registros.begin(), registros.end(),
                     [](const RegistroComparado& a, const RegistroComparado& b) { return a.mudanca < b.mudanca; });
    return registros;
}

// "a\nb" and "a\nb\n" both count 2, as leRegistros numbers them; empty content counts 0.
int contaLinhas(std::string_view conteudo) {
    if (conteudo.empty()) return 0;
    return static_cast<int>(std::count(conteudo.begin(), conteudo.end(), '\n')) + (conteudo.back() == '\n' ? 0 : 1);
}

// What a file's name says of its delivery: the kinds whose layouts it may have, and its month
// and year digits ("0318"; empty in IDE.TXT and ORGAO.TXT).
struct OrigemDoArquivo {
    std::set<Entrega> entregas;
    std::string periodo;
};

// The kinds come from every layout the name matches; the last four characters are dropped as the
// extension.
OrigemDoArquivo origemDoNome(std::string_view nome, std::span<const LayoutArquivo* const> layouts) {
    OrigemDoArquivo o;
    for (const LayoutArquivo* l : layoutsDoNome(nome, layouts)) o.entregas.insert(l->entrega);
    std::string raiz = maiusculas(nomeBase(nome));
    // "EMP0318.TXT" gives "EMP0318" and period "0318"; "ORC0318_LOA.TXT" also loses "_LOA", giving
    // "0318"; "IDE.TXT" ends in a letter, so its period is empty.
    raiz.resize(raiz.size() > 4 ? raiz.size() - 4 : 0);  // ".TXT"
    if (raiz.ends_with(kSufixoPlanejamento)) raiz.resize(raiz.size() - kSufixoPlanejamento.size());
    const std::size_t digitos = raiz.find_last_not_of("0123456789");
    o.periodo = raiz.substr(digitos == std::string::npos ? 0 : digitos + 1);
    return o;
}

// The kinds and months a delivery's files may belong to.
struct OrigemDaEntrega {
    // Starts with every kind; each file with a layout narrows it to the kinds its name allows, so
    // the result is their intersection.
    std::set<Entrega> entregas{Entrega::Mensal, Entrega::Planejamento, Entrega::Folha};
    std::set<std::string> periodos;
};

OrigemDaEntrega origemDaEntrega(const std::vector<ArquivoDaEntrega>& arquivos,
                                std::span<const LayoutArquivo* const> layouts) {
    OrigemDaEntrega o;
    for (const ArquivoDaEntrega& a : arquivos) {
        const OrigemDoArquivo doNome = origemDoNome(a.nome, layouts);
        if (doNome.entregas.empty()) continue;  // a file of no layout says nothing
        std::erase_if(o.entregas, [&](Entrega e) { return !doNome.entregas.count(e); });
        // Periods are collected, not intersected, so a delivery holding files of two months keeps
        // both.
        if (!doNome.periodo.empty()) o.periodos.insert(doNome.periodo);
    }
    return o;
}

// b needs count(), as a set has.
bool temComum(const auto& a, const auto& b) {
    return std::any_of(a.begin(), a.end(), [&b](const auto& x) { return b.count(x) > 0; });
}

std::string lista(const std::set<std::string>& periodos) {
    std::string texto;
    for (const std::string& p : periodos) texto += (texto.empty() ? "" : ", ") + p;
    return texto;
}

void exigeMesmaEntrega(const std::vector<ArquivoDaEntrega>& antes, const std::vector<ArquivoDaEntrega>& depois,
                       std::span<const LayoutArquivo* const> layouts) {
    // The kinds must share one. Months are compared only when both sides name some, and then must
    // share one: before {"0318"} and after {"0418"} throw, naming "0318 e 0418".
    const OrigemDaEntrega a = origemDaEntrega(antes, layouts);
    const OrigemDaEntrega d = origemDaEntrega(depois, layouts);
    if (!temComum(a.entregas, d.entregas))
        throw EntregasIncomparaveis(
            "as duas entregas não são do mesmo tipo (mensal, PPA - LDO - LOA ou folha de pagamento)");
    if (!a.periodos.empty() && !d.periodos.empty() && !temComum(a.periodos, d.periodos))
        throw EntregasIncomparaveis("as duas entregas não são do mesmo mês: arquivos " + lista(a.periodos) + " e " +
                                    lista(d.periodos));
}

// A file as one side has it: included (only after), excluded (only before), or the start of
// a comparison.
ArquivoComparado soDeUmLado(const ArquivoDaEntrega& a, SituacaoDoArquivo situacao) {
    // Only the side the file is on gets a line count; Igual leaves both counts for comparaArquivo
    // to set.
    ArquivoComparado c;
    c.nome = std::string(nomeBase(a.nome));
    c.situacao = situacao;
    if (situacao == SituacaoDoArquivo::Excluido) c.linhasAntes = contaLinhas(a.conteudo);
    if (situacao == SituacaoDoArquivo::Incluido) c.linhasDepois = contaLinhas(a.conteudo);
    return c;
}

// The layout both versions of a file are read on: the first of its name's that the other
// name also has.
const LayoutArquivo* layoutComum(std::string_view antes, std::string_view depois,
                                 std::span<const LayoutArquivo* const> layouts) {
    // nullptr when the names share no layout; both files are then read line by line, without
    // fields.
    const auto deDepois = layoutsDoNome(depois, layouts);
    for (const LayoutArquivo* l : layoutsDoNome(antes, layouts))
        if (std::find(deDepois.begin(), deDepois.end(), l) != deDepois.end()) return l;
    return nullptr;
}

ArquivoComparado comparaArquivo(const ArquivoDaEntrega& antes, const ArquivoDaEntrega& depois,
                                std::span<const LayoutArquivo* const> layouts) {
    // The name shown is the after file's.
    ArquivoComparado c = soDeUmLado(depois, SituacaoDoArquivo::Igual);
    c.linhasAntes = contaLinhas(antes.conteudo);
    c.linhasDepois = contaLinhas(depois.conteudo);
    // Equal bytes skip the record pass. Otherwise the file is Alterado even when all its records
    // pair as identical, as with only different line ends.
    if (antes.conteudo == depois.conteudo) return c;
    c.situacao = SituacaoDoArquivo::Alterado;
    const LayoutArquivo* layout = layoutComum(antes.nome, depois.nome, layouts);
    c.registros = comparaRegistros(leRegistros(antes.conteudo, layout), leRegistros(depois.conteudo, layout));
    return c;
}

std::string plural(int n, std::string_view singular, std::string_view plural) {
    return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

// "3 registros alterados, 1 incluído"
std::string resumoDosRegistros(const ArquivoComparado& a) {
    constexpr std::pair<Mudanca, std::pair<std::string_view, std::string_view>> kPalavras[] = {
        {Mudanca::Alterado, {"alterado", "alterados"}},
        {Mudanca::Incluido, {"incluído", "incluídos"}},
        {Mudanca::Excluido, {"excluído", "excluídos"}},
    };
    std::string texto;
    // The first count carries the noun and later ones only the participle, always in kPalavras
    // order whatever the records' order.
    for (const auto& [mudanca, palavras] : kPalavras) {
        const int n = a.quantos(mudanca);
        if (n == 0) continue;
        texto += texto.empty() ? plural(n, "registro " + std::string(palavras.first),
                                        "registros " + std::string(palavras.second))
                               : ", " + plural(n, palavras.first, palavras.second);
    }
    // No records means the bytes differ while every line paired with an identical one.
    return texto.empty() ? "os mesmos registros, em outra ordem ou com outros fins de linha" : texto;
}

std::string textoDaChave(const std::vector<ValorDaChave>& chave, std::string_view separador) {
    std::string texto;
    for (const ValorDaChave& v : chave)
        texto += (texto.empty() ? "" : std::string(separador)) + v.campo + " \"" + v.valor + "\"";
    return texto;
}

std::string_view palavra(Mudanca m) {
    switch (m) {
        case Mudanca::Alterado: return "alterado";
        case Mudanca::Incluido: return "incluído";
        case Mudanca::Excluido: return "excluído";
    }
    // Reached only for a value outside the three cases.
    return {};
}

// "registro 10 alterado na linha 4 (antes 3): Número do Empenho "123""
std::string cabecalhoDoRegistro(const RegistroComparado& r) {
    std::string texto = "registro " + r.tipo + " " + std::string(palavra(r.mudanca));
    // An exclusion names its before line and the others their after line; the before line is added
    // only for a change that moved.
    if (r.mudanca == Mudanca::Excluido)
        texto += " da linha " + std::to_string(r.linhaAntes);
    else
        texto += " na linha " + std::to_string(r.linhaDepois);
    if (r.mudanca == Mudanca::Alterado && r.linhaAntes != r.linhaDepois)
        texto += " (antes " + std::to_string(r.linhaAntes) + ")";
    // With no key, as for off-layout lines, an inclusion or exclusion shows its whole text, while
    // a change lists its fields after this header.
    if (!r.chave.empty()) return texto + ": " + textoDaChave(r.chave, ", ");
    if (r.mudanca != Mudanca::Alterado) return texto + ": \"" + r.texto + "\"";
    return texto;
}

std::string numeroOuNada(int linha) { return linha > 0 ? std::to_string(linha) : std::string(); }

}  // namespace

int ArquivoComparado::quantos(Mudanca m) const {
    return static_cast<int>(
        std::count_if(registros.begin(), registros.end(), [m](const RegistroComparado& r) { return r.mudanca == m; }));
}

// Also true when there are no files at all.
bool Comparacao::iguais() const {
    return std::all_of(arquivos.begin(), arquivos.end(),
                       [](const ArquivoComparado& a) { return a.situacao == SituacaoDoArquivo::Igual; });
}

Comparacao comparaArquivos(const std::vector<ArquivoDaEntrega>& antes, const std::vector<ArquivoDaEntrega>& depois,
                           std::span<const LayoutArquivo* const> layouts) {
    exigeMesmaEntrega(antes, depois, layouts);
    Comparacao c;
    // One file on each side is compared whatever the names. It is refused only when the after name
    // has layouts and shares none with the before name; an after file of no layout is compared
    // line by line.
    if (antes.size() == 1 && depois.size() == 1) {
        if (!layoutComum(antes[0].nome, depois[0].nome, layouts) && !layoutsDoNome(depois[0].nome, layouts).empty())
            throw EntregasIncomparaveis("os dois arquivos não têm o mesmo layout");
        c.arquivos.push_back(comparaArquivo(antes[0], depois[0], layouts));
        return c;
    }
    std::map<std::string, const ArquivoDaEntrega*> deAntes, deDepois;
    // The same upper-case base name twice on one side keeps only the later file.
    for (const ArquivoDaEntrega& a : antes) deAntes[maiusculas(nomeBase(a.nome))] = &a;
    for (const ArquivoDaEntrega& d : depois) deDepois[maiusculas(nomeBase(d.nome))] = &d;
    for (const auto& [nome, a] : deAntes) {
        const auto d = deDepois.find(nome);
        c.arquivos.push_back(d == deDepois.end() ? soDeUmLado(*a, SituacaoDoArquivo::Excluido)
                                                 : comparaArquivo(*a, *d->second, layouts));
    }
    for (const auto& [nome, d] : deDepois)
        if (!deAntes.count(nome)) c.arquivos.push_back(soDeUmLado(*d, SituacaoDoArquivo::Incluido));
    // Sorted by upper-case name, so the order ignores case and which side a file came from.
    std::sort(c.arquivos.begin(), c.arquivos.end(),
              [](const ArquivoComparado& a, const ArquivoComparado& b) { return maiusculas(a.nome) < maiusculas(b.nome); });
    return c;
}

Comparacao comparaEntregas(const std::filesystem::path& antes, const std::filesystem::path& depois,
                           std::span<const LayoutArquivo* const> layouts) {
    return comparaArquivos(leEntrega(antes, layouts), leEntrega(depois, layouts), layouts);
}

std::string resumoDaComparacao(const Comparacao& c) {
    std::string texto;
    // operator[] counts absent kinds as 0, so "0 iguais" can appear.
    std::map<SituacaoDoArquivo, int> contagem;
    // Files are listed in the sorted order from comparaArquivos, one line for each file that is
    // not equal.
    for (const ArquivoComparado& a : c.arquivos) {
        ++contagem[a.situacao];
        switch (a.situacao) {
            case SituacaoDoArquivo::Igual: break;
            case SituacaoDoArquivo::Alterado: texto += a.nome + ": " + resumoDosRegistros(a) + "\n"; break;
            case SituacaoDoArquivo::Incluido: texto += a.nome + ": arquivo incluído\n"; break;
            case SituacaoDoArquivo::Excluido: texto += a.nome + ": arquivo excluído\n"; break;
        }
    }
    const int total = static_cast<int>(c.arquivos.size());
    if (c.iguais()) return texto + "As entregas são iguais: " + plural(total, "arquivo", "arquivos") + ".\n";
    // Example: 5 files, 3 equal, 1 changed and 1 included end in "5 arquivos comparados: 3 iguais,
    // 1 alterado, 1 incluído.".
    texto += plural(total, "arquivo comparado", "arquivos comparados") + ": " +
             plural(contagem[SituacaoDoArquivo::Igual], "igual", "iguais");
    if (const int n = contagem[SituacaoDoArquivo::Alterado]) texto += ", " + plural(n, "alterado", "alterados");
    if (const int n = contagem[SituacaoDoArquivo::Incluido]) texto += ", " + plural(n, "incluído", "incluídos");
    if (const int n = contagem[SituacaoDoArquivo::Excluido]) texto += ", " + plural(n, "excluído", "excluídos");
    return texto + ".\n";
}

std::string detalheDaComparacao(const Comparacao& c) {
    std::string texto;
    for (const ArquivoComparado& a : c.arquivos) {
        if (a.situacao != SituacaoDoArquivo::Alterado) continue;
        texto += "\n" + a.nome + "\n";
        // Line counts are shown only when they differ.
        if (a.linhasAntes != a.linhasDepois)
            texto += "  linhas: " + std::to_string(a.linhasAntes) + " antes, " + std::to_string(a.linhasDepois) +
                     " depois\n";
        for (const RegistroComparado& r : a.registros) {
            texto += "  " + cabecalhoDoRegistro(r) + "\n";
            for (const CampoAlterado& campo : r.campos)
                texto += "    " + campo.nome + ": \"" + campo.antes + "\" → \"" + campo.depois + "\"\n";
        }
    }
    return texto;
}

void escreveCsvDaComparacao(const Comparacao& c, std::ostream& out) {
    // Nine columns; the file-level rows below fill only the first two.
    linhaCsv(out, {"arquivo", "mudança", "registro", "chave", "linha antes", "linha depois", "campo", "antes", "depois"});
    for (const ArquivoComparado& a : c.arquivos) {
        switch (a.situacao) {
            case SituacaoDoArquivo::Igual: continue;
            case SituacaoDoArquivo::Incluido: linhaCsv(out, {a.nome, "arquivo incluído"}); continue;
            case SituacaoDoArquivo::Excluido: linhaCsv(out, {a.nome, "arquivo excluído"}); continue;
            case SituacaoDoArquivo::Alterado: break;
        }
        // A change of line count gets a row of its own, with the counts under "antes" and
        // "depois".
        if (a.linhasAntes != a.linhasDepois)
            linhaCsv(out, {a.nome, "linhas", "", "", "", "", "", std::to_string(a.linhasAntes),
                           std::to_string(a.linhasDepois)});
        for (const RegistroComparado& r : a.registros) {
            const std::string chave = textoDaChave(r.chave, "; ");
            const std::string antes = numeroOuNada(r.linhaAntes), depois = numeroOuNada(r.linhaDepois);
            const std::string mudanca = "registro " + std::string(palavra(r.mudanca));
            // An inclusion puts its text under "depois" and an exclusion under "antes". A change
            // instead gives one row per changed field, repeating the file, type, key and lines.
            if (r.mudanca == Mudanca::Incluido)
                linhaCsv(out, {a.nome, mudanca, r.tipo, chave, antes, depois, "", "", r.texto});
            else if (r.mudanca == Mudanca::Excluido)
                linhaCsv(out, {a.nome, mudanca, r.tipo, chave, antes, depois, "", r.texto, ""});
            for (const CampoAlterado& campo : r.campos)
                linhaCsv(out, {a.nome, "campo alterado", r.tipo, chave, antes, depois, campo.nome, campo.antes,
                               campo.depois});
        }
    }
}

}  // namespace lurpa::exporter
