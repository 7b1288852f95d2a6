#include <string>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// A programme of the plan: its budget classification row and its targets.
struct Programa {
    const char* programa;
    const char* nome;
    const char* objetivo;
    const char* tipo;  // 'P' a programme with a final purpose, 'A' support and management
    const char* publico;
    const char* metas[2];
};

constexpr Programa kProgramas[] = {
    {"0001", "APOIO ADMINISTRATIVO DO GABINETE",
     "MANTER OS SERVIÇOS ADMINISTRATIVOS DO GABINETE DO PREFEITO E A COORDENAÇÃO DAS SECRETARIAS", "A",
     "ADMINISTRAÇÃO MUNICIPAL", {"ATOS ADMINISTRATIVOS PUBLICADOS NO PRAZO", nullptr}},
    {"0002", "GESTÃO FISCAL E FINANCEIRA",
     "AMPLIAR A ARRECADAÇÃO PRÓPRIA E GARANTIR O EQUILÍBRIO DAS CONTAS PÚBLICAS", "A", "CONTRIBUINTES DO MUNICÍPIO",
     {"RECEITA PRÓPRIA SOBRE A RECEITA CORRENTE", "PRAZO MÉDIO DE PAGAMENTO A FORNECEDORES"}},
    {"0010", "EDUCAÇÃO BÁSICA DE QUALIDADE",
     "GARANTIR O ACESSO E A PERMANÊNCIA DAS CRIANÇAS NA ESCOLA COM MELHORIA DO APRENDIZADO", "P",
     "ALUNOS DA REDE MUNICIPAL DE ENSINO", {"ÍNDICE DE DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA", "TAXA DE ABANDONO ESCOLAR"}},
    {"0011", "VALORIZAÇÃO DOS PROFISSIONAIS DA EDUCAÇÃO",
     "REMUNERAR E QUALIFICAR OS PROFISSIONAIS DO MAGISTÉRIO DA EDUCAÇÃO BÁSICA", "P",
     "PROFISSIONAIS DO MAGISTÉRIO", {"PROFESSORES COM FORMAÇÃO SUPERIOR", nullptr}},
    {"0020", "ATENÇÃO BÁSICA À SAÚDE",
     "AMPLIAR A COBERTURA DA ATENÇÃO BÁSICA E REDUZIR AS INTERNAÇÕES EVITÁVEIS", "P", "POPULAÇÃO DO MUNICÍPIO",
     {"COBERTURA DA ESTRATÉGIA SAÚDE DA FAMÍLIA", nullptr}},
    {"0030", "AÇÃO LEGISLATIVA", "EXERCER AS FUNÇÕES LEGISLATIVA E FISCALIZADORA DA CÂMARA MUNICIPAL", "A",
     "POPULAÇÃO DO MUNICÍPIO", {"SESSÕES ORDINÁRIAS REALIZADAS", nullptr}},
};

// What every action of a unit is planned with, year by year: the sum of its budget lines in
// the budget year, five per cent more each year after.
constexpr const char* kValoresDaAcao[] = {"1920000.00", "2016000.00", "2116800.00", "2222640.00"};

std::string projativDa(int acao) { return std::to_string(2000 + (acao - 1) % 999 + 1); }

void addLaws(DemoContext& ctx) {
    const char* diario = "DIÁRIO OFICIAL DO MUNICÍPIO DE SANTA LUZIA DO ARAGUAMIRIM";
    // The plan 2018-2021 and the guidelines law of the budget year; two amendments of the
    // plan, the second in force only after the budget year began.
    insertRows(ctx.tx, "PPA_CADASTRO",
               {"MODULO", "TIPO_LANC", "ANOINI", "ANOFIM", "LEI", "DTLEI", "TIPOPUB", "VEICPUBL", "DTPUBL", "DTINIALT"},
               {
                   {"PPA", "NV", kAno, kAno + 3, "1234", date(kAno - 1, 8, 25), "2", diario, date(kAno - 1, 8, 28), nullptr},
                   {"LDO", "NV", nullptr, nullptr, "1210", date(kAno - 1, 6, 30), "2", diario, date(kAno - 1, 7, 3), nullptr},
                   {"ALT", "AL", nullptr, nullptr, "1302", date(kAno - 1, 11, 20), "2", diario, date(kAno - 1, 11, 21),
                    date(kAno - 1, 12, 1)},
                   {"ALT", "AL", nullptr, nullptr, "1340", date(kAno, 3, 10), "2", diario, date(kAno, 3, 12),
                    date(kAno, 3, 12)},
               });
    insertRows(ctx.tx, "LDO_META", {"COD", "DESCRICAO", "VCRRA"},
               {
                   {1, "RECEITA TOTAL", money("29850000.00")},
                   {3, "DESPESA TOTAL", money("29700000.00")},
                   {5, "RESULTADO PRIMÁRIO", money("150000.00")},
                   {6, "RESULTADO NOMINAL", money("-50000.00")},
                   {8, "DÍVIDA CONSOLIDADA LÍQUIDA", money("1200000.00")},
               });
    insertRows(ctx.tx, "PARAMORC",
               {"LEI", "DTLEI", "PERCE", "PERCOPCREDARO", "PERCOPCREDINT", "TIPOPUB_LOA", "LOCAL_PUBLICACAO",
                "DTPUBLICACAO"},
               {{"1288", date(kAno - 1, 12, 15), money("20.00"), money("5.00"), money("10.00"), "2", diario,
                 date(kAno - 1, 12, 18)}});
}

void addProgrammes(DemoContext& ctx) {
    std::vector<Row> programas;
    std::vector<Row> doPlano;
    std::vector<Row> metas;
    int codprog = 0;
    int codmeta = 0;
    for (const Programa& p : kProgramas) {
        programas.push_back({p.programa, p.nome, p.objetivo, p.tipo, p.publico});
        doPlano.push_back({++codprog, p.programa});
        for (const char* meta : p.metas) {
            if (meta) metas.push_back({++codmeta, codprog, meta});
        }
    }
    insertRows(ctx.tx, "TABPROGRAMA", {"PROGRAMA", "NOME", "OBJETIVO", "TIPO", "PUBLICO"}, programas);
    insertRows(ctx.tx, "PPA_PROGRAMA", {"CODPROG", "PROGRAMA"}, doPlano);
    insertRows(ctx.tx, "PPA_METAS", {"CODMETA", "CODPROG", "DESCRICAO"}, metas);

    std::vector<Row> projetos;
    for (int acao = 1; acao <= ctx.escala && acao <= 999; ++acao) {
        projetos.push_back({projativDa(acao), "MANUTENÇÃO DAS ATIVIDADES " + std::to_string(acao),
                            "ATIVIDADE MANTIDA", 1});
    }
    insertRows(ctx.tx, "TABPROJATIV", {"PROJATIV", "NOME", "INDICADOR", "CODCADUNIMEDIDA"}, projetos);

    // Every action of every unit's budget is an action of the plan (addExpenseBudget).
    std::vector<Row> acoes;
    for (const Unidade& u : kUnidades) {
        const char* esfera = u.empresa == kSaude ? "2 - SEGURIDADE SOCIAL" : "1 - FISCAL";
        for (int acao = 1; acao <= ctx.escala && acao <= 999; ++acao) {
            acoes.push_back({projativDa(acao), u.poder, u.orgao, u.unidade, u.empresa,
                             std::string("MANUTENÇÃO DAS ATIVIDADES - ") + u.nome, u.programa, u.funcao, u.subfuncao,
                             esfera, money("12.00"), money("12.00"), money("12.00"), money("12.00"),
                             money(kValoresDaAcao[0]), money(kValoresDaAcao[1]), money(kValoresDaAcao[2]),
                             money(kValoresDaAcao[3])});
        }
    }
    insertRows(ctx.tx, "PPA_ACOES",
               {"CODACAO", "PODER", "ORGAO", "UNIDADE", "EMPRESA", "NOME", "PROGRAMA", "FUNCAO", "SUBFUNCAO", "ESFERA",
                "META1", "META2", "META3", "META4", "VALOR1", "VALOR2", "VALOR3", "VALOR4"},
               acoes);
}

// The budget law approved the year's initial budget: its lines are the year's budget lines.
void addBudgetProposal(DemoContext& ctx) {
    // Amounts that reduce revenue are kept positive in the approved budget.
    ctx.tx.execute(std::string(
        "INSERT INTO RECORC (FICHA, EMPRESA, CODRE, PODERREC, ORGAOREC, UNIDADEREC, FONGRUPO, FONCODIGO, TOTOR) "
        "SELECT FICHA, EMPRESA, CODRE, PODERREC, ORGAOREC, UNIDADEREC, FONGRUPO, FONCODIGO, ABS(TOTOR) "
        "FROM RECDIS WHERE EXTRA = 'N'"));
    // The collection schedule: a twelfth of the forecast each month.
    ctx.tx.execute(std::string(
        "INSERT INTO PREREC (FICHA, CODRE, PJANEIRO, PFEVEREIRO, PMARCO, PABRIL, PMAIO, PJUNHO, PJULHO, PAGOSTO, "
        "PSETEMBRO, POUTUBRO, PNOVEMBRO, PDEZEMBRO) "
        "SELECT FICHA, CODRE, M, M, M, M, M, M, M, M, M, M, M, TOTOR - 11 * M "
        "FROM (SELECT FICHA, CODRE, TOTOR, CAST(TOTOR / 12 AS NUMERIC(15,2)) AS M FROM RECDIS WHERE EXTRA = 'N')"));
    // CATEC is written '3.3.90.30.00': the modality and the element are its third and fourth parts.
    ctx.tx.execute(std::string(
        "INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, "
        "GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, DOTAC) "
        "SELECT FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, "
        "SUBSTRING(CATEC FROM 5 FOR 2), SUBSTRING(CATEC FROM 8 FOR 2), FONGRUPO, FONCODIGO, DOTAC "
        "FROM DESDIS WHERE EXTRA = 'N'"));
}

}  // namespace

void addPlanning(DemoContext& ctx) {
    addLaws(ctx);
    addProgrammes(ctx);
    addBudgetProposal(ctx);
}

}  // namespace lurpa::tavudb::demo
