// CON: the contracts signed in the month and the contract amendments opened in it. Each
// contract or amendment (record 10) is followed by the works the contract covers (11), its
// term extensions (21) and its cancellations (23) opened in the month.

#include "base/funcoes.h"
#include "db/detail_index.h"
#include "export/monthly/empenho.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {

namespace {

// Positions 3 to 31 of every record: organ, unit, number, year and kind of adjustment.
constexpr auto kChaveDoContrato = std::to_array<Campo>({
    {"Código do Órgão", Tipo::N, 2},
    {"Código da Unidade", Tipo::N, 2},
    {"Número do Contrato", Tipo::N, 20},
    {"Ano do Contrato", Tipo::N, 4},
    {"Tipo de Ajuste", Tipo::N, 1},
});
// Record 10 after the contract key, in the order CON passes its values; both legal-basis text
// fields receive the same text.
constexpr auto kCampos10 = junta(kChaveDoContrato, std::to_array<Campo>({
                                                       {"CPF/CNPJ do Contratado", Tipo::N, 14},
                                                       {"Data de Firmatura", Tipo::DSBarra, 8},
                                                       {"Data de Publicação", Tipo::DSBarra, 8},
                                                       {"Data de Início", Tipo::DSBarra, 8},
                                                       {"Data Final", Tipo::DSBarra, 8},
                                                       {"Tipo de Contrato", Tipo::N, 1},
                                                       {"Objeto", Tipo::S, 255},
                                                       {"Valor do Contrato", Tipo::V, 13},
                                                       {"Nome do Credor", Tipo::S, 50},
                                                       {"Tipo de Pessoa", Tipo::N, 1},
                                                       {"Modalidade de Licitação", Tipo::N, 2},
                                                       {"Fundamento Legal", Tipo::N, 2},
                                                       {"Texto do Fundamento Legal", Tipo::S, 250},
                                                       {"Texto do Fundamento Legal", Tipo::S, 245},
                                                       {"Número do Processo Licitatório", Tipo::N, 8},
                                                       {"Ano do Processo Licitatório", Tipo::N, 4},
                                                       {"Processo Administrativo", Tipo::N, 20},
                                                       {"Número do Instrumento", Tipo::N, 3},
                                                       {"Assunto", Tipo::N, 2},
                                                   }));
// The blank filler brings record 11 to 931 positions after the record code, the total that records
// 10, 21 and 23 also reach. Changing a field width here needs the filler changed by the same
// amount.
constexpr auto kCampos11 = junta(kChaveDoContrato, std::to_array<Campo>({
                                                       {"Subassunto", Tipo::N, 2},
                                                       {"Código da Obra", Tipo::N, 4},
                                                       {"Ano da Obra", Tipo::N, 4},
                                                       {"Detalhamento do Subassunto", Tipo::S, 200},
                                                       brancos(692),
                                                   }));
constexpr auto kCampos21 = junta(kChaveDoContrato, std::to_array<Campo>({
                                                       {"Termo", Tipo::N, 4},
                                                       {"Data de Firmatura", Tipo::DSBarra, 8},
                                                       {"Prazo", Tipo::N, 4},
                                                       brancos(886),
                                                   }));
// "Data Vazia" and "Valor Zero" are always written as an empty string and "0".
constexpr auto kCampos23 = junta(kChaveDoContrato, std::to_array<Campo>({
                                                       {"Termo", Tipo::N, 4},
                                                       {"Data da Anulação", Tipo::DSBarra, 8},
                                                       {"Data Vazia", Tipo::DSBarra, 8},
                                                       {"Valor Zero", Tipo::V, 13},
                                                       {"Valor do Cancelamento", Tipo::V, 13},
                                                       brancos(856),
                                                   }));
constexpr Registro kRegistro10{"10", kCampos10};
constexpr Registro kRegistro11{"11", kCampos11};
constexpr Registro kRegistro21{"21", kCampos21};
constexpr Registro kRegistro23{"23", kCampos23};
constexpr Registro kRegistros[] = {kRegistro10, kRegistro11, kRegistro21, kRegistro23};

// The contract key of every query (contract a or b, entity and unit under `empresa` and
// `unidade`), and the organ and unit as the details are matched by: a missing code as 0.
std::string chave(std::string_view contrato, std::string_view empresa, std::string_view unidade) {
    // Every query of the file builds its key through this one function, so master and detail rows
    // compute nrocontrato alike: contratonum, or the first four characters of codigo when it is
    // null. TipoAjuste is always '1'.
    const std::string a(contrato), b(empresa), c(unidade);
    return b + ".codaudesp as CodOrgao, " + c + ".codaudesp as CodUnidade, coalesce(" + a + ".contratonum, substring(" +
           a + ".codigo from 1 for 4)) as nrocontrato, " + a + ".ano as anocontrato, '1' as TipoAjuste, coalesce(" +
           b + ".codaudesp, 0) as OrgaoDoContrato, coalesce(" + c + ".codaudesp, 0) as UnidadeDoContrato";
}
// The columns DetailIndex matches on; the contract query and each detail query must produce all
// five, which chave provides. These are the coalesced match columns, not the CodOrgao and
// CodUnidade that are written.
const std::vector<std::string> kColunasDaChave = {"OrgaoDoContrato", "UnidadeDoContrato", "nrocontrato",
                                                  "anocontrato", "TipoAjuste"};

// Dated in the reference month of the fiscal year, of the run's entity.
db::Sql noMes(const RunContext& ctx, std::string_view data, std::string_view empresa) {
    // Opens with " where", so it must come right after the from and joins, and later conditions
    // start with "and". It binds month, year and entity in that order and ends with a space.
    const std::string d(data);
    return db::Sql(" where extract(month from " + d + ") = ? and extract(year from " + d + ") = ? and " +
                       std::string(empresa) + " in (?) ",
                   {std::int64_t{ctx.mes}, std::int64_t{ctx.exercicio}, ctx.entidade});
}

// The joins of a contract a: entity b, unit c, contractor d, procurement h and its register
// g, and its earliest publication p.
constexpr std::string_view kJuncoesDoContrato =
    "inner join tabempresa b on b.empresa = a.empresa left join tabunidade c on c.codlo = a.codloco "
    "inner join desfor d on d.codif = a.codif left join cadlicitacao h on h.nlicitacao = a.numlic "
    "left join cadlic g on g.numlic = h.numlic "
    "left join (select z.contrato, min(z.dtpub) as dtpub from contratos_publicacoes z group by z.contrato) p "
    "on p.contrato = a.codigo ";

// The contracts signed in the month (TipoContrato 1) and the amendments opened in it (2).
db::Sql consultaContratos(const RunContext& ctx) {
    // Both halves of the union all share these columns and the contracting block, so their select
    // lists keep the same length and order; a column added to one half must go into the other. The
    // publication date is the contract's own dtpubl, else the earliest date from
    // contratos_publicacoes.
    const std::string comuns = chave("a", "b", "c") + ", coalesce(a.dtpubl, p.dtpub) as dtpubl, ";
    const std::string contratacao = ", " + colunasDoCredor("d") + ", " + modalidadeCase("a.modali", "h.obra") +
                                    " as ModalidadeLicitacao, a.modali, a.inciso, g.licit as licitCadastro, "
                                    "g.artigo_inciso, a.proclic, a.nproli, coalesce(a.NPROLI, a.proclic) as ProcAdm, "
                                    "coalesce(a.seqtce,0) as nroInstrContrato, a.assunto ";
    // Contracts come in by their start of validity, vigeni, falling in the month, and amendments
    // by their opening date. Amendments carry the parent contract's key, TipoContrato '2', the
    // justification as object when there is one, and the amendment's own value and dates.
    return "select " + comuns +
           "a.vigeni as DataFirmaturaContrato, a.vigeni as dataInicio, a.vigenf as dataFinal, '1' as TipoContrato, "
           "a.objeto, a.valcon as vlrContrato" +
           contratacao + "from contratos a " + std::string(kJuncoesDoContrato) + noMes(ctx, "a.vigeni", "a.empresa") +
           " union all select " + comuns +
           "ca.dtlan as DataFirmaturaContrato, ca.dtlan as dataInicio, ca.dataencerramento as dataFinal, "
           "'2' as TipoContrato, coalesce(ca.justif, a.objeto) as objeto, ca.valor as vlrContrato" +
           contratacao + "from contratosaditamento ca inner join contratos a on a.codigo = ca.contrato " +
           std::string(kJuncoesDoContrato) + noMes(ctx, "ca.dataabertura", "a.empresa");
}

// The works of the works contracts signed in the month.
db::Sql consultaObras(const RunContext& ctx) {
    // Only works contracts (tipoco '03') signed in the month. The detail text is kept only for
    // subassunto '99'. The trailing space left by noMes lets the "and" follow.
    return "select " + chave("a", "b", "c") +
           ", a.tipocoobra as subassunto, case when a.tipocoobra = '99' then a.objeti else null end as "
           "detalhamentosubassunto, a.NUMOBRA as CodObra, e.ano as anoObra from contratos_obra co "
           "inner join contratos a on a.codigo = co.contrato inner join tabempresa b on b.empresa = a.empresa "
           "left join tabunidade c on c.codlo = a.codloco inner join desfor d on d.codif = a.codif "
           "inner join cadobra e on e.sequencial = co.codobra" +
           noMes(ctx, "a.vigeni", "a.empresa") + "and a.tipoco = '03'";
}

// Here a is the amendment and b its contract, so the queries below pass "b", "c", "d" to chave and
// filter the entity on b.empresa.
constexpr std::string_view kAditamentos =
    "from contratosaditamento a inner join contratos b on b.codigo = a.contrato "
    "inner join tabempresa c on c.empresa = b.empresa left join tabunidade d on d.codlo = b.codloco";

// The term extensions opened in the month: the days between the contract's end and the
// amendment's.
db::Sql consultaProrrogacoes(const RunContext& ctx) {
    // Termo takes characters 2 to 5 of the term, so "00003/24" gives "0003". Prazo is the
    // amendment's end date minus the contract's. A null tipohist becomes '' and so never matches
    // the extension filter.
    return "select " + chave("b", "c", "d") +
           ", substring(a.termo from 2 for 4) as Termo, a.dtlan as DtFirmatura, "
           "a.dataencerramento - b.vigenf as Prazo " +
           std::string(kAditamentos) + noMes(ctx, "a.dataabertura", "b.empresa") +
           "and upper(coalesce(a.tipohist, '')) like '%PRORROG%' and a.termo <> '00000/00'";
}

// The cancellations opened in the month: negative entries without an amendment term.
db::Sql consultaCancelamentos(const RunContext& ctx) {
    // A negative entry of -1500.00 is written as 1500.00. The term is the contract's numanu, since
    // these entries carry the empty term '00000/00'.
    return "select " + chave("b", "c", "d") + ", b.numanu as Termo, b.dtanula, a.valor * -1 as VrlCancelamento " +
           std::string(kAditamentos) + noMes(ctx, "a.dataabertura", "b.empresa") +
           "and a.valor < 0 and a.termo = '00000/00'";
}

// The procurement process of a contract as it is registered: the process "NNNNNN/YY"; else,
// for a dispensation or an inexigibility, the administrative process and (when there is
// one) the contract's year; else none ("0").
ProcessoLicitatorio processoRegistrado(const db::Row& r) {
    // When processoLicitatorio gives no value for proclic, the result has an empty number and
    // year, which M.CON.0005 then reports for a non-direct contract.
    if (!r["proclic"].isNull()) return processoLicitatorio(r["proclic"].asString()).value_or(ProcessoLicitatorio{});
    if (dispensaOuInexigibilidade(r["modali"].asString()) && !r["nproli"].isNull())
        return {separaProcesso(r["nproli"].asString()).numero, r["anocontrato"].asString()};
    return {"0", "0"};
}

// The process as the court wants it: a direct contracting without a process number takes the
// number of the administrative process ("25/2018" is 25) and the contract's year.
ProcessoLicitatorio processoDoContrato(ProcessoLicitatorio p, const db::Row& r, bool direta) {
    // An empty number counts as missing, like "0" or "000", since none has a digit other than
    // zero. For example, a direct contract with number "0", ProcAdm "25/2018" and contract year
    // 2019 gets {"25", "2019"}.
    if (direta && Peganumero(p.numero).find_first_not_of('0') == std::string::npos) {
        p.numero = separaProcesso(r["ProcAdm"].asString()).numero;
        p.ano = r["anocontrato"].asString();
    }
    return p;
}

// Binds the generator and a contract's "number/year" so each check is one call. When the condition
// holds, it logs an "E" entry whose problem text ends with that number and whose solution points
// to the contracts register.
class Verificacao {
public:
    Verificacao(Geracao& g, std::string contrato) : g_(g), contrato_(std::move(contrato)) {}
    void operator()(bool falha, const char* erro, const char* descricao, const char* problema) {
        if (!falha) return;
        g_.loga(erro, descricao, "E", problema + contrato_,
                "Entre no Módulo Contas > Menu Cadastros Auxiliares > 11 - Contratos e informe");
    }

private:
    Geracao& g_;
    std::string contrato_;
};

// "123" and "2024" give "123/2024".
std::string numeroEAno(const db::Row& r) { return r["nrocontrato"].asString() + "/" + r["anocontrato"].asString(); }

}  // namespace

constexpr LayoutArquivo kLayoutCON{"CON", Entrega::Mensal, 939, kRegistros};
// Fails the build when kLayoutCON is not consistent as consistente defines it.
static_assert(kLayoutCON.consistente());

// The contracts and the three detail sets are read once before the loop, and each detail set is
// indexed by the contract key, so each contract's details are looked up rather than queried again.
// For each contract, record 10 comes first, followed by its 11, 21 and 23 records, so the details
// sit right after their contract. The file is created before the loop and closed after it.
void CON(Geracao& g) {
    g.arq.Criar_Arquivo(kLayoutCON, g.ctx.nomeMensal("CON"));
    const db::DataSet contratos = g.db.SQL(consultaContratos(g.ctx));
    const db::DataSet obras = g.db.Consulta(consultaObras(g.ctx));
    const db::DataSet prorrogacoes = g.db.Consulta(consultaProrrogacoes(g.ctx));
    const db::DataSet cancelamentos = g.db.Consulta(consultaCancelamentos(g.ctx));
    const db::DetailIndex obrasDoContrato(obras, kColunasDaChave);
    const db::DetailIndex prorrogacoesDoContrato(prorrogacoes, kColunasDaChave);
    const db::DetailIndex cancelamentosDoContrato(cancelamentos, kColunasDaChave);

    for (const db::Row r : contratos) {
        const std::string modalidade = r["ModalidadeLicitacao"].asString();
        // Modalities "10" and "11" from modalidadeCase mark a direct contracting. Such a contract
        // skips the process check, requires a legal basis and takes its process from the
        // administrative process.
        const bool direta = modalidade == "10" || modalidade == "11";
        const std::string fundamento = fundamentoLegal(r["modali"].asString(), r["inciso"].asString(),
                                                       r["licitCadastro"].asString(), r["artigo_inciso"].asString());
        Verificacao verifica(g, numeroEAno(r));
        const bool semObjeto = Empty(r["objeto"].asString());
        verifica(Empty(r["CodUnidade"].asString()), "M.CON.0001", "Campo \"Unidade\" Inválido",
                 "Unidade Orçamentária não informada para o Contrato ");
        verifica(semObjeto, "M.CON.0002", "Campo \"objeto\" Inválido", "Campo Objeto não informado para o Contrato ");
        verifica(semObjeto, "M.CON.0003", "Campo \"Objeto\" Inválido", "Campo Objeto não informado para o Contrato ");
        // The legal basis counts as missing when it has no digit other than zero, which includes
        // an empty one.
        verifica(direta && Peganumero(fundamento).find_first_not_of('0') == std::string::npos, "M.CON.0004",
                 "Campo \"Inciso\" Inválido", "Campo Inciso não informado para o Contrato ");
        const ProcessoLicitatorio registrado = processoRegistrado(r);
        // Checked against the process as registered, before processoDoContrato substitutes
        // anything.
        verifica(!direta && Empty(registrado.numero), "M.CON.0005", "Campo \"N.Processo Licitatório\" Inválido",
                 "Campo \"N.Processo Licitatório não informado para o Contrato ");
        verifica(Empty(r["ProcAdm"].asString()), "M.CON.0006", "Campo \"Processo Administrativo\" Inválido",
                 "Campo Processo Administrativo não informado para o Contrato ");
        verifica(Empty(r["assunto"].asString()), "M.CON.0007", "Campo \"Assunto\" Inválido",
                 "Campo Assunto não informado para o Contrato ");

        const ProcessoLicitatorio processo = processoDoContrato(registrado, r, direta);
        const std::string texto = textoDoFundamento(modalidade, fundamento);
        // The key as written in record 10, with CodOrgao and CodUnidade rather than the coalesced
        // match columns, is prefixed to every detail record, so records 11, 21 and 23 repeat it
        // exactly.
        const Valores chaveDoContrato{r["CodOrgao"], r["CodUnidade"], r["nrocontrato"], r["anocontrato"],
                                      r["TipoAjuste"]};
        // The values follow kCampos10 after the key. The legal basis goes as its first two
        // characters, and texto fills both legal-basis text fields.
        g.arq.grava(kRegistro10,
                    chaveDoContrato + Valores{r["CPFCNPJ"], r["DataFirmaturaContrato"], r["dtpubl"],
                                              r["dataInicio"], r["dataFinal"], r["TipoContrato"], r["objeto"],
                                              r["vlrContrato"], r["NomeCredor"], r["TipoCredor"], modalidade,
                                              fundamento.substr(0, 2), texto, texto, processo.numero, processo.ano,
                                              r["ProcAdm"], r["nroInstrContrato"], r["assunto"]});
        for (const db::Row& o : obrasDoContrato.of(r)) {
            // A work without subassunto is logged under the work row's own number and year, which
            // equal the contract's because the rows are matched on that key.
            Verificacao(g, numeroEAno(o))(Empty(o["subassunto"].asString()), "M.CON.0008",
                                          "Campo \"SubAssunto\" Inválido",
                                          "Campo SubAssunto não informado para o Contrato ");
            g.arq.grava(kRegistro11, chaveDoContrato + Valores{o["subassunto"], o["CodObra"], o["anoObra"],
                                                               o["detalhamentosubassunto"]});
        }
        for (const db::Row& p : prorrogacoesDoContrato.of(r)) {
            g.arq.grava(kRegistro21, chaveDoContrato + Valores{p["Termo"], p["DtFirmatura"], p["Prazo"]});
        }
        for (const db::Row& c : cancelamentosDoContrato.of(r)) {
            g.arq.grava(kRegistro23, chaveDoContrato + Valores{c["Termo"], c["dtanula"], "", "0", c["VrlCancelamento"]});
        }
    }
    g.arq.Fechar_Arquivo();
}

}  // namespace lurpa::exporter
