/*
 * Seeds the demo procurement data. It adds suppliers and their partners, cost centres, units and
 * products, and then seven purchasing processes: header, items, lots, sessions, quotations,
 * publications, bidders, certificates, an appeal, proposals, final results, phase officers, a
 * commission and legal opinions. The tables are linked by the process id NUMLIC, the session
 * number, the item or ITEMP, and the supplier CODIF. Budget lines of units 01.02.001, 01.03.001
 * and 01.04.001 are read from DESDIS, their MODALIDADE is rewritten, and the TABEMPRESA row of
 * kPrefeitura is updated, so those rows must exist before addProcurement runs.
 */
#include <cstdint>
#include <string>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// The process ids of the demo's purchasing.
constexpr int kPregao = 101;       // an auction by item, homologated in March
// This is the only process with lots: two lots over three items. Its session handles them lot by
// lot, with ITEM null and LOTELIC set.
constexpr int kTomada = 102;       // a price taking by lot with a global criterion, March
// This is the only process with CARONA 'S' and with the other body's columns of CADLIC filled in.
constexpr int kAdesao = 103;       // an adhesion to another body's price record, March
// Like kInexigivel, it records the legal provision in ARTIGO_INCISO.
constexpr int kDispensa = 104;     // a waiver, March
// This is the only process with CHAMADAPUB 'S', in both CADLICITACAO and CADLIC. Both of its
// bidders finish at the same price.
constexpr int kInexigivel = 105;   // a non-requirement with a public call, March
// Its adjudication and homologation dates fall in April, while its other dates are in March. It
// has items and a session but no quotation, bidder or proposal.
constexpr int kDeAbril = 106;      // an auction homologated in April
// It has COMP '2' where the other processes have '3', and DTREAL and DTADJ are null. Like
// kDeAbril, it has no quotation, bidder or proposal.
constexpr int kEmAndamento = 107;  // a price taking not concluded

// Suppliers and persons (DESFOR.CODIF).
constexpr int kPapelaria = 101;
// Bids in the auction, the price taking, the adhesion and the public call. It has one non-managing
// partner.
constexpr int kDistribuidora = 102;
// A person (CODTIP '02') with a CARGO. RESPFASELIC names this person for every phase except the
// auction's homologation.
constexpr int kPregoeira = 103;
// The managing partner of kPapelaria in DESFOR_SOCIOS, with CARGOSOCIO 1.
constexpr int kSocio = 104;
// Wins both lots of the price taking and the waiver.
constexpr int kConstrutora = 105;
// The municipality recorded as a DESFOR row. The TABEMPRESA row of kPrefeitura is given this CODIF
// below, and this row answers for the auction's homologation.
constexpr int kPrefeituraFornecedor = 106;
// The partner of kDistribuidora, with CARGOSOCIO 2.
constexpr int kSocia = 107;

// Cost centres: of the education, the mayor's office and the administration units.
constexpr int kCcEducacao = 101;
constexpr int kCcGabinete = 102;
// Each code maps in CENTROCUSTO to the PODER, ORGAO and UNIDADE that make up the codlo of a budget
// line: education 01.04.001, office 01.02.001, administration 01.03.001.
constexpr int kCcAdministracao = 103;

// The budget line of consumables (or services) of a unit, for the quotations.
int fichaDe(DemoContext& ctx, const char* codlo, const char* catec) {
    // Follows the same lookup as in payment orders, but reads the column by name.
    const db::DataSet f = ctx.tx.query(
        "SELECT FIRST 1 FICHA FROM DESDIS WHERE CODLO = ? AND CATEC = ? ORDER BY FICHA",
        {std::string(codlo), std::string(catec)});
    // Row 0 of the result is read, so a matching line must exist.
    return static_cast<int>(f[0]["FICHA"].asInt());
}

}  // namespace

// Each table is filled after the rows its keys point to: suppliers, cost centres and products
// first, then process headers, items and sessions, and then the rows that reference a (process,
// session, supplier) or an item.
void addProcurement(DemoContext& ctx) {
    // A std::string copy, so it can be concatenated into the municipality's supplier name and used
    // as the city of the local rows.
    const std::string cidade = kMunicipio;
    // Rows with CODTIP '01' carry a 14-digit INSMF, and rows with '02' carry an 11-digit one. The
    // persons have no trade name and no INEST.
    insertRows(ctx.tx, "DESFOR",
               {"CODIF", "CODTIP", "INSMF", "ESTRANGEIRO_DOC", "NOMEFOR", "NOMFOR_FANT", "CARGO", "ENDER", "BAIRRO",
                "CEPCI", "UF", "CEP", "TELEF", "EMAIL", "INEST"},
               {
                   {kPapelaria, "01", "12345678000190", nullptr, "PAPELARIA ARAGUAIA LTDA",
                    "COMÉRCIO VAREJISTA DE ARTIGOS DE PAPELARIA", nullptr, "RUA 7, 120", "CENTRO", cidade, "GO",
                    "76500-000", "(62) 3321-4455", "vendas@papelariaaraguaia.example", "101234567"},
                   {kDistribuidora, "01", "23456789000101", nullptr, "DISTRIBUIDORA CERRADO LTDA",
                    "COMÉRCIO ATACADISTA DE MATERIAIS DE ESCRITÓRIO E INFORMÁTICA", nullptr, "AV. GOIÁS, 1500",
                    "SETOR CENTRAL", "GOIÂNIA", "GO", "74000-000", "(62) 3212-0000", "contato@cerrado.example",
                    "102345678"},
                   {kPregoeira, "02", "12345678909", nullptr, "MARIA APARECIDA SOUZA", nullptr, "PREGOEIRA",
                    "RUA DAS FLORES, 45", "VILA NOVA", cidade, "GO", "76500-000", "(62) 3321-5432",
                    "maria.souza@araguamirim.example", nullptr},
                   {kSocio, "02", "98765432100", nullptr, "JOSÉ CARLOS PEREIRA", nullptr, nullptr, "RUA 7, 122",
                    "CENTRO", cidade, "GO", "76500-000", nullptr, nullptr, nullptr},
                   {kConstrutora, "01", "34567890000112", nullptr, "CONSTRUTORA VALE VERDE LTDA",
                    "CONSTRUÇÃO DE EDIFÍCIOS E REFORMAS", nullptr, "RODOVIA GO-070, KM 3", "DISTRITO INDUSTRIAL",
                    cidade, "GO", "76500-000", "(62) 3321-9000", "obras@valeverde.example", "103456789"},
                   {kPrefeituraFornecedor, "01", "10987654000104", nullptr, "PREFEITURA MUNICIPAL DE " + cidade,
                    nullptr, nullptr, "PRAÇA DA MATRIZ, 1", "CENTRO", cidade, "GO", "76500-000", "(62) 3321-1000",
                    "compras@araguamirim.example", nullptr},
                   {kSocia, "02", "11144477735", nullptr, "LUCIANA MARTINS DE OLIVEIRA", nullptr, nullptr,
                    "AV. GOIÁS, 1502", "SETOR CENTRAL", "GOIÂNIA", "GO", "74000-000", nullptr, nullptr, nullptr},
               });
    // The stationer's managing partner, and a partner of the distributor without management.
    insertRows(ctx.tx, "DESFOR_SOCIOS", {"CODIF", "CODIF_SOCIO", "CARGOSOCIO"},
               {{kPapelaria, kSocio, 1}, {kDistribuidora, kSocia, 2}});
    // Links entity kPrefeitura to its supplier row through CODIF and fills in its address. The
    // integer parameters are wrapped as std::int64_t and the text as std::string.
    ctx.tx.execute("UPDATE TABEMPRESA SET ENDERECO = ?, BAIRRO = ?, CEP = ?, FONE = ?, CODIF = ? WHERE EMPRESA = ?",
                   {std::string("PRAÇA DA MATRIZ, 1"), std::string("CENTRO"), std::string("76500-000"),
                    std::string("6233211000"), std::int64_t{kPrefeituraFornecedor}, std::int64_t{kPrefeitura}});

    // The unit triples match the codlos that fichaDe looks up further down.
    insertRows(ctx.tx, "CENTROCUSTO", {"CODCCUSTO", "DESCR", "PODER", "ORGAO", "UNIDADE"},
               {
                   {kCcEducacao, "ESCOLAS MUNICIPAIS", "01", "04", "001"},
                   {kCcGabinete, "GABINETE", "01", "02", "001"},
                   {kCcAdministracao, "ALMOXARIFADO CENTRAL", "01", "03", "001"},
               });
    // SIGLA is the value that CADEST.UNID1 references, and each product below uses one of these
    // four.
    insertRows(ctx.tx, "CADUNIMEDIDA", {"SIGLA", "DESCR", "TCEMT_COD"},
               {{"RESMA", "RESMA", "12"}, {"CX", "CAIXA", "05"}, {"SC", "SACO", "22"}, {"UN", "UNIDADE", "01"}});
    // CADPROLIC.CADPRO references these codes. The paper and the pens are each bought in two
    // processes.
    insertRows(ctx.tx, "CADEST", {"CADPRO", "DISC1", "UNID1"},
               {
                   {"500.001.001", "PAPEL A4 75G", "RESMA"},
                   {"500.001.002", "CANETA ESFEROGRÁFICA AZUL", "CX"},
                   {"500.002.001", "CIMENTO PORTLAND CP II 50KG", "SC"},
                   {"500.002.002", "AREIA MÉDIA LAVADA", "UN"},
                   {"500.003.001", "SERVIÇO DE MÃO DE OBRA DE REFORMA", "UN"},
                   {"500.004.001", "COMPUTADOR DESKTOP", "UN"},
               });

    // The processes: header, then data.
    insertRows(ctx.tx, "CADLICITACAO", {"NUMLIC", "EMPRESA", "MODLIC", "LICITACAO", "CHAMADAPUB"},
               {
                   {kPregao, kPrefeitura, "PP01", 3, "N"},
                   {kTomada, kPrefeitura, "TOM3", 1, "N"},
                   {kAdesao, kPrefeitura, "PE01", 2, "N"},
                   {kDispensa, kPrefeitura, "DI01", 4, "N"},
                   {kInexigivel, kPrefeitura, "IN01", 1, "S"},
                   {kDeAbril, kPrefeitura, "PP01", 5, "N"},
                   {kEmAndamento, kPrefeitura, "TOM3", 2, "N"},
               });
    // For each concluded process, the dates never decrease from DATAE through DTENV, DTREAL and
    // DTADJ to DTHOM. kEmAndamento has only DATAE, DTENV and DTHOM. The two processes with OBRA
    // 'S' are also the two judged by global price.
    insertRows(ctx.tx, "CADLIC",
               {"NUMLIC", "EMPRESA", "ANO", "NUMERO", "PROCLIC", "COMP", "DTHOM", "DTENV", "DATAE", "DTREAL", "DTADJ",
                "REGISTROPRECO", "CHAMADAPUB", "CARONA", "OBRA", "PRAZOEX", "PRAZOEXTP", "DISCR", "DISCR7", "DISCR9",
                "DISCR10", "ARTIGO_INCISO", "PROCLIC_ORGAO_CARONA", "NOME_ORGAO_CARONA_RP", "DTAUTORIZA_CARONA_RP"},
               {
                   {kPregao, kPrefeitura, kAno, 12, "12/2018", "3", date(kAno, 3, 20), date(kAno, 3, 5),
                    date(kAno, 2, 20), date(kAno, 3, 6), date(kAno, 3, 15), "N", "N", "N", "N", 12, "M",
                    "AQUISIÇÃO DE MATERIAL DE EXPEDIENTE PARA AS SECRETARIAS MUNICIPAIS", "Menor Preco Unitario",
                    "EM ATÉ 30 DIAS APÓS A ENTREGA", nullptr, nullptr, nullptr, nullptr, nullptr},
                   {kTomada, kPrefeitura, kAno, 15, "15/2018", "3", date(kAno, 3, 28), date(kAno, 3, 12),
                    date(kAno, 2, 26), date(kAno, 3, 13), date(kAno, 3, 27), "N", "N", "N", "S", 90, "D",
                    "REFORMA DA ESCOLA MUNICIPAL PROFESSORA ANA NERY", "Menor Preco Global",
                    "MEDIÇÕES MENSAIS", nullptr, nullptr, nullptr, nullptr, nullptr},
                   {kAdesao, kPrefeitura, kAno, 18, "18/2018", "3", date(kAno, 3, 12), date(kAno, 3, 1),
                    date(kAno, 3, 1), date(kAno, 3, 2), date(kAno, 3, 9), "S", "N", "S", "N", 12, "M",
                    "ADESÃO À ATA DE REGISTRO DE PREÇOS PARA AQUISIÇÃO DE COMPUTADORES", "Menor Preco Unitario",
                    "EM ATÉ 30 DIAS APÓS A ENTREGA", "31/12/2018", nullptr, "7",
                    "CONSÓRCIO INTERMUNICIPAL DO VALE DO ARAGUAIA", date(kAno, 3, 2)},
                   {kDispensa, kPrefeitura, kAno, 21, "21/2018", "3", date(kAno, 3, 8), date(kAno, 3, 1),
                    date(kAno, 3, 1), date(kAno, 3, 2), date(kAno, 3, 8), "N", "N", "N", "N", 30, "D",
                    "CONTRATAÇÃO DE MÃO DE OBRA PARA PEQUENOS REPAROS NO PRÉDIO DA PREFEITURA", "Menor Preco Unitario",
                    "À VISTA", nullptr, "ART. 24, INCISO II DA LEI Nº 8.666/93", nullptr, nullptr, nullptr},
                   {kInexigivel, kPrefeitura, kAno, 22, "22/2018", "3", date(kAno, 3, 14), date(kAno, 3, 5),
                    date(kAno, 3, 5), date(kAno, 3, 6), date(kAno, 3, 14), "N", "S", "N", "N", 12, "M",
                    "CREDENCIAMENTO DE FORNECEDORES DE MATERIAL ESCOLAR", "Menor Preco Unitario", "À VISTA", nullptr,
                    "ART. 25, CAPUT DA LEI Nº 8.666/93", nullptr, nullptr, nullptr},
                   {kDeAbril, kPrefeitura, kAno, 25, "25/2018", "3", date(kAno, 4, 10), date(kAno, 3, 26),
                    date(kAno, 3, 12), date(kAno, 3, 27), date(kAno, 4, 9), "N", "N", "N", "N", 12, "M",
                    "AQUISIÇÃO DE MATERIAL DE LIMPEZA", "Menor Preco Unitario", "EM ATÉ 30 DIAS", nullptr, nullptr,
                    nullptr, nullptr, nullptr},
                   {kEmAndamento, kPrefeitura, kAno, 26, "26/2018", "2", date(kAno, 3, 29), date(kAno, 3, 20),
                    date(kAno, 3, 1), nullptr, nullptr, "N", "N", "N", "S", 60, "D",
                    "CONSTRUÇÃO DE MURO NO CEMITÉRIO MUNICIPAL", "Menor Preco Global", "MEDIÇÕES MENSAIS", nullptr,
                    nullptr, nullptr, nullptr, nullptr},
               });
    // The lot codes are strings, matching LOTELIC in CADPROLIC and CADPRO_STATUS.
    insertRows(ctx.tx, "CADLOTELIC", {"NUMLIC", "LOTELIC", "DESCR"},
               {
                   {kTomada, "1", "LOTE 1 - MATERIAIS DE CONSTRUÇÃO"},
                   {kTomada, "2", "LOTE 2 - MÃO DE OBRA"},
               });
    // The items: the auction's lowest item is the mayor's office's, so the process is unit 1's.
    insertRows(ctx.tx, "CADPROLIC",
               {"NUMLIC", "ITEM", "LOTELIC", "CADPRO", "QUAN1", "VAMED1", "CODCCUSTO", "TIPOEXECUCAO"},
               {
                   {kPregao, 1, nullptr, "500.001.001", money("200"), money("25.90"), kCcGabinete, "Não se aplica"},
                   {kPregao, 2, nullptr, "500.001.002", money("50"), money("32.00"), kCcEducacao, "Não se aplica"},
                   {kTomada, 1, "1", "500.002.001", money("300"), money("36.50"), kCcEducacao,
                    "Empreitada por Preço Global"},
                   {kTomada, 2, "1", "500.002.002", money("20"), money("95.00"), kCcEducacao,
                    "Empreitada por Preço Global"},
                   {kTomada, 3, "2", "500.003.001", money("1"), money("18000.00"), kCcEducacao,
                    "Empreitada por Preço Global"},
                   {kAdesao, 1, nullptr, "500.004.001", money("10"), money("3350.00"), kCcAdministracao, nullptr},
                   {kDispensa, 1, nullptr, "500.003.001", money("1"), money("7800.00"), kCcAdministracao,
                    "Execução Direta"},
                   {kInexigivel, 1, nullptr, "500.001.002", money("100"), money("30.00"), kCcEducacao, nullptr},
                   {kDeAbril, 1, nullptr, "500.001.001", money("100"), money("26.00"), kCcGabinete, nullptr},
                   {kEmAndamento, 1, nullptr, "500.002.001", money("80"), money("37.00"), kCcAdministracao, nullptr},
               });
    // Every process has session 1, and only the auction has a second. The auction's certificates,
    // proposals, phases and opinions all use session 2.
    insertRows(ctx.tx, "CADLIC_SESSAO", {"NUMLIC", "SESSAO"},
               {{kPregao, 1}, {kPregao, 2}, {kTomada, 1}, {kAdesao, 1}, {kDispensa, 1}, {kInexigivel, 1},
                {kDeAbril, 1}, {kEmAndamento, 1}});
    // What each session handled: the auction item by item (its first session is superseded),
    // the price taking lot by lot.
    insertRows(ctx.tx, "CADPRO_STATUS", {"NUMLIC", "SESSAO", "ITEM", "LOTELIC", "ITEMP"},
               {
                   {kPregao, 1, 1, nullptr, 1},
                   {kPregao, 2, 1, nullptr, 1},
                   {kPregao, 2, 2, nullptr, 2},
                   {kTomada, 1, nullptr, "1", 1},
                   {kTomada, 1, nullptr, "2", 2},
                   {kAdesao, 1, 1, nullptr, 1},
                   {kDispensa, 1, 1, nullptr, 1},
                   {kInexigivel, 1, 1, nullptr, 1},
                   {kDeAbril, 1, 1, nullptr, 1},
                   {kEmAndamento, 1, 1, nullptr, 1},
               });

    // Quotations and the budget lines they are charged to.
    const int expedienteGabinete = fichaDe(ctx, "01.02.001", "3.3.90.30.00");
    // Together with the line above, these are the five lines the quotations draw on: consumables
    // of the office and education units, services of education and administration, and equipment
    // of administration.
    const int expedienteEducacao = fichaDe(ctx, "01.04.001", "3.3.90.30.00");
    const int servicosEducacao = fichaDe(ctx, "01.04.001", "3.3.90.39.00");
    const int servicosAdministracao = fichaDe(ctx, "01.03.001", "3.3.90.39.00");
    // The only capital line. Its element 52 reappears in ICADORC_FIC.
    const int equipamentosAdministracao = fichaDe(ctx, "01.03.001", "4.4.90.52.00");
    // Sets the modality of the five lines to '90', the same digits as the third part of each
    // CATEC, before quotations are charged to them.
    ctx.tx.execute("UPDATE DESDIS SET MODALIDADE = '90' WHERE FICHA IN (?, ?, ?, ?, ?)",
                   {std::int64_t{expedienteGabinete}, std::int64_t{expedienteEducacao},
                    std::int64_t{servicosEducacao}, std::int64_t{servicosAdministracao},
                    std::int64_t{equipamentosAdministracao}});
    // Five quotations, each dated before the DATAE of the process it prices: quotation 1 for the
    // auction, 2 for the price taking, 3 for the adhesion, 4 for the waiver, 5 for the public
    // call.
    insertRows(ctx.tx, "CADORC", {"ID_CADORC", "DTORC"},
               {{1, date(kAno, 2, 10)}, {2, date(kAno, 2, 12)}, {3, date(kAno, 2, 15)}, {4, date(kAno, 2, 22)},
                {5, date(kAno, 2, 25)}});
    // The quotations hold two, three, one, one and one items, the item counts of the processes
    // they price.
    insertRows(ctx.tx, "ICADORC", {"ID_CADORC", "ITEM"},
               {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {4, 1}, {5, 1}});
    // Each VALOR is the quantity times VAMED1 of the process item it prices. For example, 200 x
    // 25.90 = 5180 and 300 x 36.50 = 10950. ELEMENTO is the fourth part of the line's CATEC.
    insertRows(ctx.tx, "ICADORC_FIC", {"ID_CADORC", "ITEM", "FICHA", "ELEMENTO", "DESDOBRO", "VINGRUPO", "VALOR"},
               {
                   {1, 1, expedienteGabinete, "30", "16", nullptr, money("5180.00")},
                   {1, 2, expedienteEducacao, "30", "16", "001", money("1600.00")},
                   {2, 1, expedienteEducacao, "30", "24", nullptr, money("10950.00")},
                   {2, 2, expedienteEducacao, "30", "24", nullptr, money("1900.00")},
                   {2, 3, servicosEducacao, "39", "16", nullptr, money("18000.00")},
                   {3, 1, equipamentosAdministracao, "52", "35", nullptr, money("33500.00")},
                   {4, 1, servicosAdministracao, "39", "16", nullptr, money("7800.00")},
                   {5, 1, expedienteEducacao, "30", "16", nullptr, money("3000.00")},
               });
    // Maps each process item to the quotation item that priced it. The items of kDeAbril and
    // kEmAndamento have no quotation.
    insertRows(ctx.tx, "CADPROLIC_DETALHE", {"NUMLIC", "ITEM_CADPROLIC", "ID_CADORC", "ITEMORC"},
               {{kPregao, 1, 1, 1}, {kPregao, 2, 1, 2}, {kTomada, 1, 2, 1}, {kTomada, 2, 2, 2}, {kTomada, 3, 2, 3},
                {kAdesao, 1, 3, 1}, {kDispensa, 1, 4, 1}, {kInexigivel, 1, 5, 1}});

    // CODPUBL counts the publications of each process. The auction and the adhesion are each
    // published twice, and only one of each pair has EDITAL 'S'.
    insertRows(ctx.tx, "PUBLICLIC", {"NUMLIC", "CODPUBL", "EDITAL", "DTPUB", "TIPOPUBL"},
               {
                   {kPregao, 1, "S", date(kAno, 2, 21), "DIÁRIO OFICIAL DO MUNICÍPIO"},
                   {kPregao, 2, "N", date(kAno, 3, 21), "MURAL DA PREFEITURA"},
                   {kTomada, 1, "S", date(kAno, 2, 27), "DIÁRIO OFICIAL DO ESTADO"},
                   {kAdesao, 1, "N", date(kAno, 3, 5), "DIÁRIO OFICIAL DO MUNICÍPIO"},
                   {kAdesao, 2, "S", date(kAno, 3, 6), "DIÁRIO OFICIAL DO MUNICÍPIO"},
                   {kDispensa, 1, "N", date(kAno, 3, 9), "MURAL DA PREFEITURA"},
                   {kInexigivel, 1, "S", date(kAno, 3, 6), "DIÁRIO OFICIAL DO MUNICÍPIO"},
               });

    // Bidders of each session, their certificates, appeals and proposals.
    insertRows(ctx.tx, "PROLICS", {"NUMLIC", "SESSAO", "CODIF"},
               {{kPregao, 1, kPapelaria}, {kPregao, 2, kPapelaria}, {kPregao, 2, kDistribuidora},
                {kTomada, 1, kConstrutora}, {kTomada, 1, kDistribuidora}, {kAdesao, 1, kDistribuidora},
                {kDispensa, 1, kConstrutora}, {kInexigivel, 1, kPapelaria}, {kInexigivel, 1, kDistribuidora}});
    // DATAFIM is later than DATAEMICRC for each certificate. The stationer holds three, the
    // builder two and the distributor one.
    insertRows(ctx.tx, "DESFORCRC", {"CODCRC", "CODIF", "DESCCERTIDAO", "DOCNUMCRC", "DATAEMICRC", "DATAFIM"},
               {
                   {1, kPapelaria, "CERTIDÃO DE REGULARIDADE INSS", "000123452018", date(kAno, 1, 15),
                    date(kAno, 7, 14)},
                   {2, kPapelaria, "CERTIFICADO DE REGULARIDADE DO FGTS", "2018011512345678", date(kAno, 1, 15),
                    date(kAno, 4, 14)},
                   {3, kPapelaria, "CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS", "1234567/2018", date(kAno, 2, 1),
                    date(kAno, 7, 30)},
                   {4, kDistribuidora, "CERTIFICADO DE REGULARIDADE DO FGTS", "2018020198765432", date(kAno, 2, 1),
                    date(kAno, 5, 2)},
                   {5, kConstrutora, "CERTIDÃO DE REGULARIDADE INSS", "000987652018", date(kAno, 2, 5),
                    date(kAno, 8, 4)},
                   {6, kConstrutora, "CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS", "7654321/2018", date(kAno, 2, 5),
                    date(kAno, 8, 3)},
               });
    // Links a certificate to a bidder in a session. Each link's CODIF is the owner of that
    // certificate, and the distributor's certificate 4 serves in three processes.
    insertRows(ctx.tx, "DESFORCRC_LIC", {"CODCRC", "NUMLIC", "SESSAO", "CODIF"},
               {{1, kPregao, 2, kPapelaria}, {2, kPregao, 2, kPapelaria}, {3, kPregao, 2, kPapelaria},
                {4, kPregao, 2, kDistribuidora}, {5, kTomada, 1, kConstrutora}, {4, kTomada, 1, kDistribuidora},
                {5, kDispensa, 1, kConstrutora}, {6, kDispensa, 1, kConstrutora}, {1, kInexigivel, 1, kPapelaria},
                {4, kInexigivel, 1, kDistribuidora}});
    // The single appeal, filed by the distributor in the auction's second session, with
    // PRAZO_RESPEITADO 'N'.
    insertRows(ctx.tx, "RECURSO_INTERPOSICAO_LIC", {"NUMLIC", "SESSAO", "CODIF", "COD_RECURSO", "PRAZO_RESPEITADO"},
               {{kPregao, 2, kDistribuidora, 1, "N"}});
    // ITEMP follows CADPRO_STATUS, so in the price taking it names a lot, with quantity 1 and the
    // lot price. Lot 1 was quoted at 10950 + 1900 = 12850 and offered at 12400 and 12800. Lot 2
    // was quoted at 18000 and offered at 17500.
    insertRows(ctx.tx, "CADPRO_PROPOSTA", {"NUMLIC", "SESSAO", "CODIF", "ITEMP", "QUAN1", "VAUN1"},
               {
                   {kPregao, 2, kPapelaria, 1, money("200"), money("24.50")},
                   {kPregao, 2, kPapelaria, 2, money("50"), money("33.00")},
                   {kPregao, 2, kDistribuidora, 1, money("200"), money("25.10")},
                   {kPregao, 2, kDistribuidora, 2, money("50"), money("30.75")},
                   {kTomada, 1, kConstrutora, 1, money("1"), money("12400.00")},
                   {kTomada, 1, kConstrutora, 2, money("1"), money("17500.00")},
                   {kTomada, 1, kDistribuidora, 1, money("1"), money("12800.00")},
                   {kAdesao, 1, kDistribuidora, 1, money("10"), money("3200.00")},
                   {kDispensa, 1, kConstrutora, 1, money("1"), money("7500.00")},
                   {kInexigivel, 1, kPapelaria, 1, money("100"), money("29.00")},
                   {kInexigivel, 1, kDistribuidora, 1, money("100"), money("29.00")},
               });
    // SUBEM is 1 for the lowest VAUNF of each process and ITEMP. On auction item 1, 24.50 beats
    // 25.10, and on item 2, 30.75 beats 33.00. In the public call both bidders tie at 29.00, and
    // only the stationer has SUBEM 1.
    insertRows(ctx.tx, "CADPRO_FINAL", {"NUMLIC", "CODIF", "ITEMP", "ULT_SESSAO", "VAUNF", "PERCF", "SUBEM"},
               {
                   {kPregao, kPapelaria, 1, 2, money("24.50"), money("0"), 1},
                   {kPregao, kPapelaria, 2, 2, money("33.00"), money("0"), 0},
                   {kPregao, kDistribuidora, 1, 2, money("25.10"), money("0"), 0},
                   {kPregao, kDistribuidora, 2, 2, money("30.75"), money("3.9"), 1},
                   {kTomada, kConstrutora, 1, 1, money("12400.00"), money("5"), 1},
                   {kTomada, kConstrutora, 2, 1, money("17500.00"), money("2.5"), 1},
                   {kTomada, kDistribuidora, 1, 1, money("12800.00"), money("0"), 0},
                   {kAdesao, kDistribuidora, 1, 1, money("3200.00"), money("12.5"), 1},
                   {kDispensa, kConstrutora, 1, 1, money("7500.00"), money("0"), 1},
                   {kInexigivel, kPapelaria, 1, 1, money("29.00"), money("0"), 1},
                   {kInexigivel, kDistribuidora, 1, 1, money("29.00"), money("0"), 0},
               });

    // Who answered for the phases, the commission that conducted the auction and the price
    // taking, and the legal opinions.
    insertRows(ctx.tx, "RESPFASELIC", {"NUMLIC", "SESSAO", "CODIF", "NOME_FASE"},
               {
                   {kPregao, 2, kPregoeira, "01 - ABERTURA"},
                   {kPregao, 2, kPregoeira, "03 - JULGAMENTO"},
                   {kPregao, 2, kPrefeituraFornecedor, "04 - HOMOLOGAÇÃO"},
                   {kTomada, 1, kPregoeira, "01 - ABERTURA"},
                   {kAdesao, 1, kPregoeira, "01 - ADESÃO"},
                   {kDispensa, 1, kPregoeira, "02 - RATIFICAÇÃO"},
                   {kInexigivel, 1, kPregoeira, "02 - RATIFICAÇÃO"},
               });
    // The commission's term runs through the whole of kAno.
    insertRows(ctx.tx, "COMISSAO", {"CODCOMISS", "TIPO", "PORTARIA", "DATA", "DT_INI_PI", "DT_FIM_PI"},
               {{1, "P", "015/2018", date(kAno, 1, 2), date(kAno, 1, 2), date(kAno, 12, 31)}});
    // A president and a support member, each with a position in the entity and the type of that
    // position.
    insertRows(ctx.tx, "MEMBROS", {"CODCOMISS", "CPF", "NOME", "CARGO", "CARGO_ENTIDADE", "CARGOTP"},
               {
                   {1, "111.222.333-96", "ANA PAULA LIMA", "Presidente", "AGENTE ADMINISTRATIVO", "Servidor Efetivo"},
                   {1, "222.333.444-05", "CARLOS EDUARDO ROCHA", "Equipe de Apoio", "ASSISTENTE DE COMPRAS",
                    "Cargo Comissão"},
               });
    // Only the auction and the price taking are conducted by the commission.
    insertRows(ctx.tx, "LICITCOMISS", {"NUMLIC", "CODCOMISS"}, {{kPregao, 1}, {kTomada, 1}});
    // The auction has two opinions in session 2, and the price taking has one. PARECERRESPTPDOC
    // 'C' comes with an 11-digit document and 'J' with a 14-digit one.
    insertRows(ctx.tx, "PARECERLIC",
               {"NUMLIC", "SESSAO", "CODPARECER", "PARECERDT", "PARECER", "PARECERRESP", "PARECERRESPDOC",
                "PARECERRESPTPDOC"},
               {
                   {kPregao, 2, 1, date(kAno, 3, 16), "J", "ROBERTO ALVES MACHADO", "33344455501", "C"},
                   {kPregao, 2, 2, date(kAno, 3, 17), "T", "ESCRITÓRIO MACHADO ADVOGADOS", "45678901000123", "J"},
                   {kTomada, 1, 1, date(kAno, 3, 26), "T", "PAULO HENRIQUE DIAS", "44455566602", "C"},
               });
}

}  // namespace lurpa::tavudb::demo
