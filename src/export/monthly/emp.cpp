// EMP: the commitments of the month. Each commitment (record 10) with its classification,
// procurement modality and legal basis, processes, contract, creditor and the person who signs
// commitments; then its source of funds (11) and the works it pays for (12).

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/monthly/bank.h"
#include "export/monthly/empenho.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// After the key, record 10's fields add up to 940 characters
// (2+2+213+282+8+4+20+3+2+2+8+13+50+1+14+255+11+50). EMP writes the same legal-basis text into
// both text fields, one 213 wide and one 282 wide.
constexpr auto kCampos10 = junta(kChaveDoEmpenho, std::to_array<Campo>({
                                                      {"Modalidade de Licitação", Tipo::N, 2},
                                                      {"Fundamento Legal", Tipo::N, 2},
                                                      {"Texto do Fundamento Legal", Tipo::S, 213},
                                                      {"Texto do Fundamento Legal", Tipo::S, 282},
                                                      {"Número do Processo Licitatório", Tipo::N, 8},
                                                      {"Ano do Processo Licitatório", Tipo::N, 4},
                                                      {"Número do Processo Administrativo", Tipo::N, 20},
                                                      {"Sequência do Contrato", Tipo::N, 3},
                                                      {"Assunto", Tipo::N, 2},
                                                      {"Tipo de Empenho", Tipo::N, 2},
                                                      {"Data do Empenho", Tipo::DSBarra, 8},
                                                      {"Valor Bruto", Tipo::V, 13},
                                                      {"Nome do Credor", Tipo::S, 50},
                                                      {"Tipo de Credor", Tipo::N, 1},
                                                      {"CPF/CNPJ do Credor", Tipo::N, 14},
                                                      {"Especificação", Tipo::S, 255},
                                                      {"CPF do Responsável pelo Empenho", Tipo::N, 11},
                                                      {"Nome do Responsável pelo Empenho", Tipo::S, 50},
                                                  }));
// Source of funds and value take 19 characters, and the 921 blanks bring record 11 to record 10's
// 940 after the key.
constexpr auto kCampos11 = junta(kChaveDoEmpenho, std::to_array<Campo>({
                                                      {"Fonte de Recursos", Tipo::N, 6, kChave},
                                                      {"Valor Empenhado", Tipo::V, 13},
                                                      brancos(921),
                                                  }));
// Unit, code and year of the work take 10 characters and the value 13; the 917 blanks make 940, as
// in records 10 and 11.
constexpr auto kCampos12 = junta(kChaveDoEmpenho, std::to_array<Campo>({
                                                      {"Código da Unidade da Obra", Tipo::N, 2, kChave},
                                                      {"Código da Obra", Tipo::N, 4, kChave},
                                                      {"Ano da Obra", Tipo::N, 4, kChave},
                                                      {"Valor Empenhado", Tipo::V, 13},
                                                      brancos(917),
                                                  }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro12{"12", kCampos12};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro12};

// Opening of every logged solution. loga appends the field to fill and then the commitment number,
// as in kSolucao + "a Modalidade para o Empenho " + "123".
const char* const kSolucao = "Entre no Módulo Contas > Despesa > 1 - Empenho e informe ";

// The commitments of the month with their record 10 and record 11 columns: one row per
// commitment, so the source of funds comes along with it.
db::Sql consultaEmpenhos(const RunContext& ctx) {
    // The creditor is inner-joined, so a commitment whose creditor code is absent from desfor is
    // not exported. Contract and procurement register are left joins, so they come back NULL when
    // missing. Assunto is '99' for an OUTRO modality or a contract without one, and the contract
    // sequence is 0 without a contract.
    return "select " + classificacaoDoOrcamento() + ", a.nempg as nroEmpenho, a.pkemp, " +
           modalidadeCase("a.licit", "h.obra") +
           " as ModalidadeLicitacao, a.licit, a.tipo_fundmt, g.licit as licitCadastro, g.artigo_inciso, a.proclic, "
           "a.proc, coalesce(a.proc,a.proclic) as nroProcAdm, coalesce(e.seqtce, 0) as nroContratoSeq, "
           "case when a.licit like '%OUTRO%' then '99' else coalesce(e.assunto, '99') end as Assunto, "
           "a.elemento, a.datae as DtEmpenho, "
           "a.vadem as VlBruto, " +
           colunasDoCredor("f") +
           ", a.produ as Especificacao, b.fongrupo, b.foncodigo, a.vingrupo " + std::string(kEmpenhosDoOrcamento) +
           "left join contratos e on e.codigo = a.contrato inner join desfor f on f.codif = a.codif "
           "left join cadlicitacao h on h.nlicitacao = a.numlic left join cadlic g on g.numlic = h.numlic" +
           empenhosDoMes(ctx) + "and a.tpem in " + std::string(kTiposDeEmpenho) + " and a.vadem > 0";
}

// The works the month's commitments pay for.
db::Sql consultaObras(const RunContext& ctx) {
    // Same source, month, kinds and positive value as consultaEmpenhos, so each pkemp here belongs
    // to a commitment there. Work and unit are inner joins, so a commitment without a work, or
    // whose work's unit row is absent, gives no record 12.
    return "select a.pkemp, h.codaudesp as CodUniObra, a.codobra, g.ano as anoobra, a.vadem as vlrempenho " +
           std::string(kEmpenhosDoOrcamento) +
           "inner join desfor f on f.codif = a.codif inner join cadobra g on g.numero = a.codobra "
           "inner join tabunidade h on h.codlo = g.codlo" +
           empenhosDoMes(ctx) + "and a.tpem in " + std::string(kTiposDeEmpenho) + " and a.vadem > 0";
}

// The procurement process of a commitment: from its process text "NNNNNN/YY"; else, for a
// dispensation or inexigibility, the number of the administrative process and the
// commitment's year; else none ("0").
ProcessoLicitatorio processoDoEmpenho(const db::Row& r) {
    // An empty process text, or one starting with a space, gives no process here and falls to the
    // next case.
    if (auto p = processoLicitatorio(r["proclic"].asString())) return *p;
    // The year is the commitment date's year as decimal text, not one read from proc.
    if (dispensaOuInexigibilidade(r["licit"].asString()))
        return {separaProcesso(r["proc"].asString()).numero, std::to_string(r["DtEmpenho"].asDate().year)};
    return {"0", "0"};
}

// True when what Peganumero returns is empty or only zeros: "", "0" and "000" all count as no
// number, which catches the fallback {"0", "0"} and the default basis "0".
bool semNumero(const std::string& numero) { return Peganumero(numero).find_first_not_of('0') == std::string::npos; }

// A link code the court's list holds. NULL, blanks and a text that is not a number are no
// code at all: rejected, as a code missing from the list is.
bool vinculoAceito(const db::Field& vingrupo) {
    // The bound is checked before the cast to int, so a stored value too large for int is rejected
    // here instead of being passed on.
    const std::optional<std::int64_t> codigo = inteiroArmazenado(vingrupo.asString());
    return codigo && *codigo <= 999 && verifica_vingrupo(static_cast<int>(*codigo));
}

// The commitment kind by the expense element, read as stored: "2" for the elements 21, 22 and
// 71, "1" for any other or none; an element that is not a number is the writer's conversion
// error.
Valor tipoDeEmpenho(const db::Field& elemento) {
    // Reads the two-digit a.elemento column, not the eight-character ElementoDespesa, so "22"
    // gives "2" and "30" gives "1".
    const std::string texto = elemento.asString();
    if (Empty(texto)) return "1";
    const std::optional<std::int64_t> numero = inteiroArmazenado(texto);
    if (!numero) return Valor::numero(texto);
    return *numero == 21 || *numero == 22 || *numero == 71 ? "2" : "1";
}

// Characters 5-6 of the expense element: "51" is a work.
bool elementoDeObra(const db::Field& elemento) {
    const std::string e = elemento.asString();
    // ElementoDespesa is category, group, two-digit modality, two-digit element and subelement, so
    // offset 4 is the element. "44905100" holds "51" there and is a work; a text shorter than six
    // characters never is.
    return e.size() >= 6 && e.compare(4, 2, "51") == 0;
}

void loga(Geracao& g, const char* erro, const char* descricao, const char* problema, const std::string& solucao,
          const std::string& empenho) {
    // Every error here is logged with severity "E", and the solution reads kSolucao, then the
    // field to fill, then the commitment number.
    g.loga(erro, descricao, "E", problema, kSolucao + solucao + empenho);
}

}  // namespace

constexpr LayoutArquivo kLayoutEMP{"EMP", Entrega::Mensal, 979, kRegistros};
// Compilation fails unless the layout reports itself consistent with its 979-character width and
// three records.
static_assert(kLayoutEMP.consistente());

// Reads the month's commitments and works up front, indexes the works by pkemp, and looks up the
// signer once, so every record 10 carries the same signer.
void EMP(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutEMP, g.ctx.nomeMensal("EMP"));
    const db::DataSet empenhos = g.db.SQL(consultaEmpenhos(g.ctx));
    const db::DataSet obras = g.db.Consulta(consultaObras(g.ctx));
    const db::DetailIndex obrasDoEmpenho(obras, {"pkemp"});
    const Responsavel responsavel = responsavelQueAssina(g, Assinatura::Empenho);

    for (const db::Row r : empenhos) {
        const std::string empenho = r["nroEmpenho"].asString();
        // Digits of the modality CASE. When no table row matched, the column is NULL and this is
        // empty, which is logged and leaves the legal-basis text empty.
        const std::string modalidade = Peganumero(r["ModalidadeLicitacao"].asString());
        const std::string fundamento = fundamentoLegal(r["licit"].asString(), r["tipo_fundmt"].asString(),
                                                       r["licitCadastro"].asString(), r["artigo_inciso"].asString());
        const bool direta = modalidade == "10" || modalidade == "11";
        std::string texto;
        if (modalidade.empty()) {
            loga(g, "M.EMP.0001", "Modalidade de Licitação Inválida",
                 "Campo \"Modalidade de Licitação\" não pode ser vazio", "a Modalidade para o Empenho ", empenho);
        } else {
            texto = textoDoFundamento(modalidade, fundamento);
        }
        const ProcessoLicitatorio processo = processoDoEmpenho(r);
        // Only inexigibility requires a process number; a dispensation without one is written
        // without a log.
        if (modalidade == "11" && semNumero(processo.numero))
            loga(g, "M.EMP.0002", "Número do Processo Licitatóro Inválido",
                 "O número do Processo Licitatório deve ser informado quando a modalidade for inexigibilidade",
                 "o Processo Licitatório para o Empenho ", empenho);
        // "10" is dispensation and "11" is inexigibility. fundamentoLegal returns "0" when neither
        // the commitment nor its register gives a basis, and semNumero counts that as missing.
        if (direta && semNumero(fundamento))
            loga(g, "M.EMP.0003", "Fundamento Legal Inválido",
                 "O Fundamento Legal deve ser informado quando a modalidade for Dispensa/Inexigibilidade",
                 "o Fundamento Legal para o Empenho ", empenho);

        // Written even after an error above. Only the basis's first two characters reach its
        // numeric field, so a trimmed own text "24 II" writes "24".
        g.arq.grava(kRegistro10,
                    chaveDoEmpenho(r) + Valores{r["ModalidadeLicitacao"], fundamento.substr(0, 2), texto,
                                                texto, processo.numero, processo.ano, r["nroProcAdm"],
                                                r["nroContratoSeq"], r["Assunto"], tipoDeEmpenho(r["elemento"]),
                                                r["DtEmpenho"], r["VlBruto"], r["NomeCredor"],
                                                tipoCredor(r["TipoCredor"]), r["CPFCNPJ"], r["Especificacao"],
                                                responsavel.cpf, responsavel.nome});

        // Record 11 below is written whether or not the link code is accepted.
        if (!vinculoAceito(r["vingrupo"]))
            loga(g, "M.EMP.0004", "Destinação da Fonte de Recurso (Grupo Código de Aplicação) Inválido",
                 "O Código da Destinação da Fonte de Recurso (Vingrupo) não existe na tabela do NORVA",
                 "um Grupo do Código de Aplicação válido  para o Empenho ", empenho);
        g.arq.grava(kRegistro11, chaveDoEmpenho(r) + Valores{fonteDeRecursos(r), r["VlBruto"]});

        // A reference into the index's storage, valid while obrasDoEmpenho lives; it is empty when
        // no work row has this pkemp.
        const std::vector<db::Row>& doEmpenho = obrasDoEmpenho.of(r);
        // Element 51 without a work is logged but yields no record 12. Works that are found are
        // written whatever the element.
        if (doEmpenho.empty() && elementoDeObra(r["ElementoDespesa"])) {
            loga(g, "M.EMP.0005", "Obra Inválida",
                 "Não foi informado o código da Obra quando o Elemento de despesa é igual a 51",
                 "o n.º da Obra para o Empenho ", empenho);
        }
        for (const db::Row& o : doEmpenho) {
            g.arq.grava(kRegistro12, chaveDoEmpenho(r) + Valores{o["CodUniObra"], o["codobra"], o["anoobra"],
                                                                 o["vlrempenho"]});
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
