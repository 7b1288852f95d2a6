/*
 * Builds the prefeitura's March expense cycle. It adds creditors, procurements, a school works
 * project with its inspector and two contracts, and two new budget lines. It then writes
 * commitments (DESPES), their liquidations (DESLIQ) and the fiscal documents behind those (NOTA,
 * DESLIQ_DOCFISCAL). addCommitments calls the steps in order, so the creditor, procurement, work
 * and contract codes are written before the rows that name them. Existing budget lines are found
 * by unit and expense element through ficha, and the new lines are numbered after them. Commitment
 * and liquidation annulments are negative rows that name the row they reduce (PKEMPA, NUMSUBA).
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// The demo's units by role.
constexpr const char* kGabinete = "01.02.001";
// Unit of the line that receives the commitment carried over from 2017, and that commitment's
// former unit (CODLO_ANT).
constexpr const char* kFinancas = "01.03.001";
// The works, the reinforcement-classes contract and commitment 2 belong to this unit; its Unidade
// row supplies the works line's classification and sources.
constexpr const char* kEducacao = "01.04.001";

// Lines of the budget this subject adds: the works of the education department, and the line
// that holds the commitments carried over from 2017. They take the first free numbers from
// 9001 on, above the expense budget's lines however many actions a large demo has.
constexpr int kPrimeiraFichaLivre = 9001;

// Creditors.
constexpr int kPapelaria = 1;    // a company
// Registered with CODTIP "02" and a CPF-formatted number, where the companies take "01" and a
// CNPJ-formatted one.
constexpr int kProfessor = 2;    // a person
constexpr int kConstrutora = 3;  // a company, the works contractor
// Has no CODTIP or national number: ESTRANGEIRO is 'S' and ESTRANGEIRO_DOC carries its foreign
// document. Its commitment names no NUMLIC but a TIPO_FUNDMT.
constexpr int kInstituto = 4;    // a foreign creditor
// Only the March payroll commitment uses this creditor.
constexpr int kFolha = 5;        // the payroll: no kind

// Procurements (CADLICITACAO.NLICITACAO = NUMLIC).
constexpr int kPregao = 1;
// The reinforcement-classes contract and commitment 2 use this code; the works contract and
// commitments 3 and 8 use kConcorrencia.
constexpr int kDispensa = 2;
constexpr int kConcorrencia = 3;

// Linear search of kUnidades; an unknown code throws logic_error and stops the build before any
// row with a missing unit is written.
const Unidade& unidade(std::string_view codlo) {
    for (const Unidade& u : kUnidades) {
        // codlo is a string_view, so this compares characters, not pointers.
        if (u.codlo == codlo) return u;
    }
    throw std::logic_error("demo: no unit " + std::string(codlo));
}

// The year's budget line of a unit for an expense element.
int ficha(DemoContext& ctx, const char* codlo, const char* catec) {
    // Precondition: the year's expense budget already has a line for this unit and element. When
    // several match, the ordering and "first 1" make the lowest FICHA win.
    const db::DataSet linhas = ctx.tx.query("select first 1 ficha from desdis where codlo = ? and catec = ? order by ficha",
                                            {std::string(codlo), std::string(catec)});
    return static_cast<int>(linhas[0]["FICHA"].asInt());
}

// Each procurement's NUMLIC equals its NLICITACAO, so one constant fills both columns and is
// reused by contracts and commitments.
void addCreditorsAndProcurements(DemoContext& ctx) {
    // The payroll row fills only code, name and ESTRANGEIRO 'N'; the foreign creditor fills only
    // code, name and its foreign document.
    insertRows(ctx.tx, "DESFOR",
               {"CODIF", "NOME", "CODTIP", "INSMF", "ESTRANGEIRO", "ESTRANGEIRO_DOC", "INEST", "INSCIM", "CEP", "UF"},
               {
                   {kPapelaria, "PAPELARIA CENTRAL LTDA", "01", "12.345.678/0001-90", "N", nullptr, "104567891",
                    "20451", "75999-000", "GO"},
                   {kProfessor, "JOSÉ APARECIDO DE SOUZA", "02", "123.456.789-09", "N", nullptr, nullptr, nullptr,
                    "75999-000", "GO"},
                   {kConstrutora, "CONSTRUTORA VALE DO ARAGUAIA LTDA", "01", "23.456.789/0001-01", "N", nullptr,
                    "105678912", "30877", "74000-100", "GO"},
                   {kInstituto, "INSTITUTO DE PESQUISA DO PORTO", nullptr, nullptr, "S", "PT509876543", nullptr,
                    nullptr, nullptr, nullptr},
                   {kFolha, "FOLHA DE PAGAMENTO", nullptr, nullptr, "N", nullptr, nullptr, nullptr, nullptr, nullptr},
               });
    // Pregão and concorrência share LICITACAO "001/2018" and are told apart by MODLIC and NUMLIC;
    // only the concorrência is marked as a work (OBRA 'S').
    insertRows(ctx.tx, "CADLICITACAO", {"NUMLIC", "NLICITACAO", "EMPRESA", "MODLIC", "LICITACAO", "OBRA"},
               {
                   {kPregao, kPregao, kPrefeitura, "PP01", "001/2018", "N"},
                   {kDispensa, kDispensa, kPrefeitura, "DI01", "002/2018", "N"},
                   {kConcorrencia, kConcorrencia, kPrefeitura, "CC01", "001/2018", "S"},
               });
    // The dispensation carries its legal basis and no process number. The other two carry the
    // PROCLIC that the works contract and commitments 1, 3, 5 and 8 repeat.
    insertRows(ctx.tx, "CADLIC", {"NUMLIC", "LICIT", "ARTIGO_INCISO", "ANO", "NUMERO", "PROCLIC", "EMPRESA"},
               {
                   {kPregao, "PREGÃO PRESENCIAL", nullptr, kAno, "001", "000012/18", kPrefeitura},
                   {kDispensa, "DISPENSA", "Art. 24, inciso II da Lei 8.666/93", kAno, "002", nullptr, kPrefeitura},
                   {kConcorrencia, "CONCORRÊNCIA PÚBLICA", nullptr, kAno, "001", "000003/18", kPrefeitura},
               });
}

// A school sports court: the work, its inspector, its contract (signed in March) and a
// service contract signed in January whose term is extended and part cancelled in March.
void addWorksAndContracts(DemoContext& ctx) {
    // Work 1 covers 1250.00 square metres at the municipal school; its starting coordinates are
    // written as text.
    insertRows(ctx.tx, "CADOBRA",
               {"SEQUENCIAL", "NUMERO", "ANO", "EMPRESA", "CODLO", "DESCRICAO", "LAT_INICIAL", "LONG_INICIAL",
                "UNIDADE", "QUANT", "LOCALIZACAO", "BAIRRO"},
               {{1, 1, kAno, kPrefeitura, kEducacao, "CONSTRUÇÃO DE QUADRA POLIESPORTIVA NA ESCOLA MUNICIPAL",
                 "-16.6869", "-49.2648", "11 - METRO QUADRADO", money("1250.00"), "RUA 7, QUADRA 12",
                 "SETOR CENTRAL"}});
    insertRows(ctx.tx, "CADFISCAL", {"CODIGO", "NOME", "CPF"},
               {{1, "ENG. RODRIGO MARTINS PAIVA", "318.642.975-20"}});
    // Inspector 1 covers work 1 from the 1st of March, the day before the works contract is
    // signed, to the end of the year.
    insertRows(ctx.tx, "CADOBRAFISCAL", {"NUMOBRA", "NUMFISCAL", "DTINICIO", "DTFIM"},
               {{1, 1, date(kAno, 3, 1), date(kAno, 12, 31)}});
    // C0012018, 96000.00 for the works, ties to work 1 (NUMOBRA) and the competition. C0052018,
    // 4800.00 for reinforcement classes, runs from the 10th of January to the 30th of June and
    // records annulment "1" on the 28th of March.
    insertRows(ctx.tx, "CONTRATOS",
               {"CODIGO", "CONTRATONUM", "ANO", "EMPRESA", "CODLOCO", "CODIF", "DTASSI", "DTPUBL", "VIGENI", "VIGENF",
                "OBJETO", "VALCON", "MODALI", "INCISO", "PROCLIC", "NPROLI", "SEQTCE", "ASSUNTO", "TIPOCO",
                "TIPOCOOBRA", "NUMOBRA", "NUMLIC", "NUMANU", "DTANULA"},
               {
                   {"C0012018", "12", kAno, kPrefeitura, kEducacao, kConstrutora, date(kAno, 3, 2), nullptr,
                    date(kAno, 3, 2), date(kAno, 12, 31), "CONSTRUÇÃO DE QUADRA POLIESPORTIVA NA ESCOLA MUNICIPAL",
                    money("96000.00"), "CONCORRÊNCIA PÚBLICA", nullptr, "000003/18", "3/2018", 1, "03", "03", "01", 1,
                    kConcorrencia, nullptr, nullptr},
                   {"C0052018", "5", kAno, kPrefeitura, kEducacao, kProfessor, date(kAno, 1, 10),
                    date(kAno, 1, 12), date(kAno, 1, 10), date(kAno, 6, 30), "AULAS DE REFORÇO ESCOLAR",
                    money("4800.00"), "DISPENSA", "02", nullptr, "31/2018", 2, "02", "01", nullptr, nullptr,
                    kDispensa, "1", date(kAno, 3, 28)},
               });
    // The works contract leaves DTPUBL null in CONTRATOS; its two March publications are listed
    // here instead, the later date first.
    insertRows(ctx.tx, "CONTRATOS_PUBLICACOES", {"CONTRATO", "DTPUB"},
               {{"C0012018", date(kAno, 3, 9)}, {"C0012018", date(kAno, 3, 5)}});
    // Links the works contract to work 1 a second way, beside the NUMOBRA column of CONTRATOS.
    insertRows(ctx.tx, "CONTRATOS_OBRA", {"CONTRATO", "CODOBRA"}, {{"C0012018", 1}});
    // Both rows amend C0052018. The extension moves its end from the 30th of June to the 30th of
    // September at no cost. The annulment of the 28th, the date in its DTANULA, takes 500.00 off
    // the 4800.00, leaving 4300.00.
    insertRows(ctx.tx, "CONTRATOSADITAMENTO",
               {"CONTRATO", "DTLAN", "DATAABERTURA", "DATAENCERRAMENTO", "JUSTIF", "VALOR", "TERMO", "TIPOHIST"},
               {
                   {"C0052018", date(kAno, 3, 15), date(kAno, 3, 15), date(kAno, 9, 30),
                    "PRORROGAÇÃO DO PRAZO DE VIGÊNCIA", money("0.00"), "00001/18", "PRORROGAÇÃO DE PRAZO"},
                   {"C0052018", date(kAno, 3, 28), date(kAno, 3, 28), date(kAno, 9, 30), nullptr, money("-500.00"),
                    "00000/00", "ANULAÇÃO"},
               });
}

}  // namespace

// Registration rows come first, then the budget is read and the new lines are written, and only
// then the commitments that use them.
void addCommitments(DemoContext& ctx) {
    addCreditorsAndProcurements(ctx);
    addWorksAndContracts(ctx);

    const int fichaObras = std::max(
        kPrimeiraFichaLivre, static_cast<int>(ctx.tx.query(std::string("select max(ficha) from desdis"))[0][0].asInt()) + 1);
    // Line of commitment 7, which is dated 2017 and keeps its former unit, programme and element
    // in the _ANT columns. Its 2017 liquidation keeps VAORIGINAL.
    const int fichaRestos = fichaObras + 1;

    // Commitment 3 draws 48000.00 on the works line and annulment 8 takes back 1000.00, leaving
    // 47000.00, of which the first measurement liquidates 20000.00.
    const Unidade& educacao = unidade(kEducacao);
    // The works line copies the education unit's function, subfunction, programme and source,
    // builds CFPRO from them plus action 1001, and holds 150000.00. The carried-over line is
    // marked EXTRA 'S', names balance account 321110100 and has no classification or dotation.
    insertRows(ctx.tx, "DESDIS",
               {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "CODLO", "EXTRA", "BALCO", "FUNCAO", "SUBFUNCAO",
                "PROGRAMA", "PROJATIV", "CFPRO", "CATEC", "CATEGORIA", "GRUPO", "FONGRUPO", "FONCODIGO", "DOTAC"},
               {
                   {fichaObras, kPrefeitura, educacao.poder, educacao.orgao, educacao.unidade, kEducacao, "N",
                    nullptr, educacao.funcao, educacao.subfuncao, educacao.programa, "1001",
                    std::string(educacao.funcao) + "." + educacao.subfuncao + "." + educacao.programa + ".1001",
                    "4.4.90.51.00", "4", "4", educacao.fonGrupo, educacao.fonCodigo, money("150000.00")},
                   {fichaRestos, kPrefeitura, "01", "03", "001", kFinancas, "S", "321110100", nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
               });

    // These lookups cannot match the two lines just added: the works line's element is
    // 4.4.90.51.00 and the carried-over line has none. Here commitment 1 takes 1500.00 and
    // annulment 5 removes 300.00, leaving 1200.00; that amount is liquidated and then cut by a
    // 200.00 return to 1000.00.
    const int expediente = ficha(ctx, kGabinete, "3.3.90.30.00");
    // Commitment 4, for the foreign creditor, draws 2300.00 on this line and is liquidated in full
    // on the 26th.
    const int servicos = ficha(ctx, kGabinete, "3.3.90.39.00");
    // Same element as servicos but in the education unit, so commitment 2's 800.00 lands on the
    // education budget.
    const int reforco = ficha(ctx, kEducacao, "3.3.90.39.00");
    // The payroll's line; its commitment of 42000.00 is liquidated in full on the 28th.
    const int salarios = ficha(ctx, kGabinete, "3.1.90.11.00");
    // Commitments of March: of a price quotation, a dispensation, a works competition, an
    // inexigibility with a foreign creditor, the payroll; an annulment of the first and one of
    // the works commitment (with its work and contract); and a commitment of 2017 carried over.
    insertRows(ctx.tx, "DESPES",
               {"PKEMP", "PKEMPA", "FICHA", "NEMPG", "DATAE", "VADEM", "TPEM", "CATEGORIA", "GRUPO", "MODALIDADE",
                "ELEMENTO", "DESDOBRO", "CATEC", "VINGRUPO", "CODIF", "PRODU", "LICIT", "NUMLIC", "TIPO_FUNDMT",
                "PROCLIC", "PROC", "CONTRATO", "CODOBRA", "ANO_RESTO", "CODLO_ANT", "CFPRO_ANT", "CATEC_ANT", "FRG",
                "FRC"},
               {
                   {1, nullptr, expediente, 101, date(kAno, 3, 5), money("1500.00"), "OR", "3", "3", "90", "30", "01",
                    "3.3.90.30.01", "000", kPapelaria, "AQUISIÇÃO DE MATERIAL DE EXPEDIENTE PARA O GABINETE",
                    "PREGÃO PRESENCIAL", kPregao, nullptr, "000012/18", "45/2018", nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr},
                   {2, nullptr, reforco, 102, date(kAno, 3, 12), money("800.00"), "OR", "3", "3", "90", "39", "99",
                    "3.3.90.39.99", "000", kProfessor, "AULAS DE REFORÇO ESCOLAR - MARÇO", "DISPENSA", kDispensa,
                    nullptr, nullptr, "000031", "C0052018", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr},
                   {3, nullptr, fichaObras, 103, date(kAno, 3, 20), money("48000.00"), "GL", "4", "4", "90", "51",
                    "00", "4.4.90.51.00", "000", kConstrutora, "PRIMEIRA ETAPA DA QUADRA POLIESPORTIVA",
                    "CONCORRÊNCIA PÚBLICA", kConcorrencia, nullptr, "000003/18", "3/2018", "C0012018", 1, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr},
                   {4, nullptr, servicos, 104, date(kAno, 3, 22), money("2300.00"), "OR", "3", "3", "90", "39", "05",
                    "3.3.90.39.05", "000", kInstituto, "CONSULTORIA TÉCNICA ESPECIALIZADA EM GESTÃO PÚBLICA",
                    "INEXIGIBILIDADE", nullptr, "72", nullptr, "000077", nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr},
                   {5, 1, expediente, 101, date(kAno, 3, 25), money("-300.00"), "OR", "3", "3", "90", "30", "01",
                    "3.3.90.30.01", "000", kPapelaria, "ANULAÇÃO PARCIAL: ITENS NÃO ENTREGUES", "PREGÃO PRESENCIAL",
                    kPregao, nullptr, "000012/18", "45/2018", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr},
                   {8, 3, fichaObras, 103, date(kAno, 3, 27), money("-1000.00"), "GL", "4", "4", "90", "51",
                    "00", "4.4.90.51.00", "000", kConstrutora, "ANULAÇÃO PARCIAL: ETAPA REDIMENSIONADA",
                    "CONCORRÊNCIA PÚBLICA", kConcorrencia, nullptr, "000003/18", "3/2018", "C0012018", 1, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr},
                   {6, nullptr, salarios, 105, date(kAno, 3, 1), money("42000.00"), "ES", "3", "1", "90", "11", "01",
                    "3.1.90.11.01", "000", kFolha, "FOLHA DE PAGAMENTO DO GABINETE - MARÇO", "OUTROS", nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr},
                   {7, nullptr, fichaRestos, 431, date(2017, 11, 10), money("5000.00"), "OR", "3", "3", "90", "39",
                    "00", "3.3.90.39.00", "000", kPapelaria, "MANUTENÇÃO DE IMPRESSORAS - RESTOS A PAGAR DE 2017",
                    "PREGÃO PRESENCIAL", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2017, kFinancas,
                    "04.123.0002.2001", "3.3.90.39.00", "1", "00"},
               });

    // Liquidations of March, an annulment of one of them, and of the carried-over commitment
    // its 2017 liquidation, an annulment of that and a new liquidation.
    insertRows(ctx.tx, "DESLIQ", {"PKEMP", "NUMSUB", "NUMSUBA", "DATAE", "VADEM", "VAORIGINAL", "PRODU", "DOC"},
               {
                   {1, 1, nullptr, date(kAno, 3, 8), money("1200.00"), nullptr, "ENTREGA DO MATERIAL", "NOTA FISCAL"},
                   {1, 2, 1, date(kAno, 3, 20), money("-200.00"), nullptr, "DEVOLUÇÃO DE ITENS", "NOTA FISCAL"},
                   {2, 1, nullptr, date(kAno, 3, 14), money("800.00"), nullptr, "AULAS DE MARÇO", "RECIBO"},
                   {3, 1, nullptr, date(kAno, 3, 28), money("20000.00"), nullptr, "MEDIÇÃO 1", "NOTA FISCAL"},
                   {4, 1, nullptr, date(kAno, 3, 26), money("2300.00"), nullptr, "RELATÓRIO FINAL", "OUTROS"},
                   {6, 1, nullptr, date(kAno, 3, 28), money("42000.00"), nullptr, "FOLHA DE MARÇO", "FOLHA"},
                   {7, 1, nullptr, date(2017, 12, 5), money("5000.00"), money("5000.00"), "MANUTENÇÃO DE 2017",
                    "NOTA FISCAL"},
                   {7, 2, 1, date(kAno, 3, 15), money("-1000.00"), nullptr, "SERVIÇO NÃO PRESTADO", "NOTA FISCAL"},
                   {7, 3, nullptr, date(kAno, 3, 10), money("2000.00"), nullptr, "MANUTENÇÃO DE MARÇO",
                    "NOTA FISCAL"},
               });
    // Commitment 1's first liquidation is backed by an electronic note of 1000.00 and a paper note
    // of 200.00, together its 1200.00. The 200.00 return reuses the electronic note's number and
    // key with negative values. Liquidations 3/1, 7/2 and 7/3 each get one note of their own
    // amount.
    insertRows(ctx.tx, "NOTA",
               {"PKEMP", "NUMSUB", "TIPO_PB", "NOTA", "SERIE", "DTLAN", "NFE_CHAVE_ACESSO", "VLR_BRUTO", "VALOR"},
               {
                   {1, 1, "3 - NF-E", "NF000123", "1", date(kAno, 3, 7),
                    "52180312345678000190550010000001231000001234", money("1000.00"), money("1000.00")},
                   {1, 1, "1 - NOTA FISCAL", "NF000124", nullptr, date(kAno, 3, 7), nullptr, money("200.00"),
                    money("200.00")},
                   {1, 2, "3 - NF-E", "NF000123", "1", date(kAno, 3, 7),
                    "52180312345678000190550010000001231000001234", money("-200.00"), money("-200.00")},
                   {3, 1, "1 - NOTA FISCAL", "NF000777", "A", date(kAno, 3, 27), nullptr, money("20000.00"),
                    money("20000.00")},
                   {7, 2, "1 - NOTA FISCAL", "NF003901", "A", date(2017, 12, 4), nullptr, money("-1000.00"),
                    money("-1000.00")},
                   {7, 3, "1 - NOTA FISCAL", "NF004410", "A", date(kAno, 3, 9), nullptr, money("2000.00"),
                    money("2000.00")},
               });
    // Commitment 2's liquidation, documented as a receipt, gets its fiscal document here for the
    // whole 800.00, dated the day before. Liquidations 4/1 and 6/1 get a document in neither
    // table.
    insertRows(ctx.tx, "DESLIQ_DOCFISCAL",
               {"PKEMP", "NUMSUB", "ITEM", "TIPODOC", "NUMDOC", "SERIE", "DATADOC", "VALORDOC"},
               {{2, 1, 1, "5 - RECIBO", "311", nullptr, date(kAno, 3, 13), money("800.00")}});
}

}  // namespace lurpa::tavudb::demo
