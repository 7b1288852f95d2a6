// What the monthly annex statements print that the other subjects leave out: the signatories,
// the titles of the budget classification, the element of each budget line, the payroll's
// month, March's payments of the prefeitura and a retention received on its extra-budgetary
// account.

#include <string>
#include <utility>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

void addAnnexes(DemoContext& ctx) {
    insertRows(ctx.tx, "PARAMRELATORIO",
               {"ID", "ASSINAR577", "NOME1", "CARGO1", "CPF1", "NOME2", "CARGO2", "CPF2", "NOME3", "CARGO3", "CPF13"},
               {{1, "S", "JOÃO BATISTA FERREIRA", "PREFEITO MUNICIPAL", "111.444.777-35", "MARIA APARECIDA SOUZA",
                 "SECRETÁRIA DE FINANÇAS", "222.555.888-46", "PEDRO HENRIQUE LIMA", "CONTADOR - CRC GO-012345/O",
                 "333.666.999-57"}});

    insertRows(ctx.tx, "TABPODER", {"PODER", "NOME"}, {{"01", "PODER EXECUTIVO"}, {"02", "PODER LEGISLATIVO"}});
    insertRows(ctx.tx, "TABORGAO", {"PODER", "ORGAO", "NOME"},
               {{"01", "02", "GABINETE DO PREFEITO"},
                {"01", "03", "SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO E FINANÇAS"},
                {"01", "04", "SECRETARIA MUNICIPAL DE EDUCAÇÃO"},
                {"01", "05", "SECRETARIA MUNICIPAL DE SAÚDE"},
                {"02", "01", "CÂMARA MUNICIPAL"}});
    insertRows(ctx.tx, "TABFUNCAO", {"FUNCAO", "NOME"},
               {{"01", "LEGISLATIVA"}, {"04", "ADMINISTRAÇÃO"}, {"10", "SAÚDE"}, {"12", "EDUCAÇÃO"}});
    insertRows(ctx.tx, "TABSUBFUNCAO", {"SUBFUNCAO", "NOME"},
               {{"031", "AÇÃO LEGISLATIVA"},
                {"122", "ADMINISTRAÇÃO GERAL"},
                {"123", "ADMINISTRAÇÃO FINANCEIRA"},
                {"301", "ATENÇÃO BÁSICA"},
                {"361", "ENSINO FUNDAMENTAL"}});
    insertRows(ctx.tx, "TABELEMENTO", {"ELEMENTO", "NOME"},
               {{"11", "VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"},
                {"30", "MATERIAL DE CONSUMO"},
                {"39", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"},
                {"51", "OBRAS E INSTALAÇÕES"},
                {"52", "EQUIPAMENTOS E MATERIAL PERMANENTE"}});
    insertRows(ctx.tx, "TABCATEGORIA", {"CATEGORIA", "NOME"},
               {{"3", "DESPESAS CORRENTES"}, {"4", "DESPESAS DE CAPITAL"}});
    insertRows(ctx.tx, "TABGRUPO", {"GRUPO", "NOME"},
               {{"1", "PESSOAL E ENCARGOS SOCIAIS"}, {"3", "OUTRAS DESPESAS CORRENTES"}, {"4", "INVESTIMENTOS"}});
    // The disbursement schedule: a twelfth of each category and group's budget a month.
    ctx.tx.execute(std::string(
        "INSERT INTO CRODES (EMPRESA, CATEGORIA, GRUPO, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, VJUNHO, "
        "VJULHO, VAGOSTO, VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO) "
        "SELECT EMPRESA, CATEGORIA, GRUPO, M, M, M, M, M, M, M, M, M, M, M, T - 11 * M "
        "FROM (SELECT EMPRESA, CATEGORIA, GRUPO, SUM(DOTAC) AS T, CAST(SUM(DOTAC) / 12 AS NUMERIC(15,2)) AS M "
        "FROM DESDIS WHERE EXTRA = 'N' AND CATEGORIA IS NOT NULL GROUP BY EMPRESA, CATEGORIA, GRUPO)"));
    insertRows(ctx.tx, "CONPLA", {"BALCO", "TITCO"},
               {{"311000", "DISPONÍVEL"},
                {"311100", "CAIXA"},
                {"311200", "BANCOS CONTA MOVIMENTO"},
                {"311400", "APLICAÇÕES FINANCEIRAS"}});
    // The titles of the revenue groups in use that the revenue subjects leave out, which the
    // financial trial balance names its lines by.
    for (const auto& [codigo, nome] : {std::pair{"1300.00.0.0.00", "RECEITA PATRIMONIAL"},
                                       std::pair{"9100.00.0.0.00", "RESTITUIÇÕES E DEVOLUÇÕES DE RECEITAS"}}) {
        ctx.tx.execute("insert into rectab (codre, nomre) select ?, ? from rdb$database "
                       "where not exists (select 1 from rectab where codre = ?)",
                       {std::string(codigo), std::string(nome), std::string(codigo)});
    }
    // '3.3.90.30.00': the element is the fourth segment.
    ctx.tx.execute(std::string("update desdis set elemento = substring(catec from 8 for 2) where catec is not null"));
    ctx.tx.execute("update despes set reffolha = ?, folha_ctrl_id = 1 where pkemp = 6", {std::string("03/2018")});

    // March's payments: the reinforcement classes, the consultancy, the payroll and part of the
    // commitment carried over from 2017.
    insertRows(ctx.tx, "RATEIO_PAGAMENTO", {"ORDPG", "ORDPGSEQ", "EMPRESA", "PKEMP", "NUMSUB", "NEMPG", "DTLAN", "VALOR"},
               {
                   {8, 1, kPrefeitura, 2, 1, 102, date(kAno, 3, 16), money("800.00")},
                   {9, 1, kPrefeitura, 4, 1, 104, date(kAno, 3, 28), money("2300.00")},
                   {10, 1, kPrefeitura, 6, 1, 105, date(kAno, 3, 29), money("42000.00")},
                   {11, 1, kPrefeitura, 7, 3, 431, date(kAno, 3, 20), money("2000.00")},
               });
    ctx.tx.execute("update rateio_pagamento set conta = (select min(conta) from descon where empresa = ?)",
                   {std::int64_t{kPrefeitura}});

    // The court's chart account of the extra-budgetary accounts, by which the financial trial
    // balance sorts them into deposits and realisable assets: the demo files each under the
    // same account in its own chart.
    ctx.tx.execute(std::string("update extra set balco_tce = balco where balco_tce is null"));

    // The social-security retention of the payroll, received on the extra-budgetary account 1.
    const int ficha =
        static_cast<int>(ctx.tx.query(std::string("select max(ficha) from recdis"))[0][0].asInt()) + 1;
    insertRows(ctx.tx, "RECDIS", {"FICHA", "EMPRESA", "EXTRA", "FICHA_EXTRA"}, {{ficha, kPrefeitura, "S", 1}});
    insertRows(ctx.tx, "RECEIT", {"FICHA", "DTLAN", "VAREC"}, {{ficha, date(kAno, 3, 29), money("4620.00")}});
}

}  // namespace lurpa::tavudb::demo
