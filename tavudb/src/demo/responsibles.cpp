#include <string>

#include "demo/municipality.h"
#include "demo/subjects.h"

namespace lurpa::tavudb::demo {

namespace {

// A person and the part of the row that differs between persons; the address and telephone
// are the town hall's for everyone.
struct Responsavel {
    int empresa;
    const char* tipo;  // the item text of the configuration window
    const char* nome;
    const char* cargo;
    const char* cpf;
    db::Date inicio;
    db::Date fim;
    const char* email;
    int escolaridade;
    const char* crc;
    const char* oab;
    const char* provimento;
    const char* assina;  // RESP_EMP, RESP_LIQ and RESP_PAG
};

}  // namespace

void addResponsibles(DemoContext& ctx) {
    const db::Date term2017 = date(2017, 1, 1);
    const db::Date term2020 = date(2020, 12, 31);
    const db::Date year2018 = date(kAno, 1, 1);
    const db::Date yearEnd = date(kAno, 12, 31);
    const Responsavel persons[] = {
        {kPrefeitura, "1 - Gestor/Ordenador Despesa", "HELENA MARQUES DO VALE", "PREFEITA MUNICIPAL", "27481593060",
         term2017, term2020, "prefeita@araguamirim.example", 6, nullptr, nullptr, "2 - Cargo Comissão", "S"},
        // A term that began in November of the year before and covers the whole year: a reading
        // that compares the months and the years of a term apart finds it in November and
        // December only.
        {kPrefeitura, "2 - Gestor", "OTÁVIO BRANDÃO LEITE", "VICE-PREFEITO", "36174025853", date(2017, 11, 1),
         term2020, "vice@araguamirim.example", 6, nullptr, nullptr, "2 - Cargo Comissão", "N"},
        {kPrefeitura, "3 - Ordenador de Despesa", "RAFAEL TEODORO AMARAL", "SECRETÁRIO DE ADMINISTRAÇÃO E FINANÇAS",
         "41825630771", year2018, yearEnd, "financas@araguamirim.example", 8, nullptr, nullptr, "2 - Cargo Comissão",
         "N"},
        {kPrefeitura, "4 - Contador", "MARINA COSTA FERRAZ", "CONTADORA", "52936741882", term2017, term2020,
         "contabilidade@araguamirim.example", 8, "GO-018734", nullptr, "1 - Efetivo Cargo", "N"},
        {kPrefeitura, "5 - Controle Interno", "JOAQUIM PEREIRA NUNES", "CONTROLADOR INTERNO", "63047852910", year2018,
         yearEnd, "controle@araguamirim.example", 6, nullptr, nullptr, "1 - Efetivo Cargo", "N"},
        {kPrefeitura, "6 - Jurídico", "LUÍSA ANDRADE MOTTA", "PROCURADORA DO MUNICÍPIO", "74158963001", term2017,
         term2020, "procuradoria@araguamirim.example", 8, nullptr, "24680", "2 - Cargo Comissão", "N"},
        {kCamara, "1 - Gestor/Ordenador Despesa", "SEBASTIÃO RIBEIRO LIMA", "PRESIDENTE DA CÂMARA", "85269074176",
         term2017, yearEnd, "presidencia@camara.araguamirim.example", 4, nullptr, nullptr, "2 - Cargo Comissão", "S"},
        {kCamara, "4 - Contador", "PAULO CÉSAR DINIZ", "CONTADOR", "96370185221", term2017, term2020,
         "contabilidade@camara.araguamirim.example", 6, "GO-021957", nullptr, "1 - Efetivo Cargo", "N"},
        {kFundeb, "1 - Gestor/Ordenador Despesa", "CLARA VIEIRA SANTOS", "SECRETÁRIA MUNICIPAL DE EDUCAÇÃO",
         "17481296359", term2017, term2020, "educacao@araguamirim.example", 10, nullptr, nullptr,
         "2 - Cargo Comissão", "S"},
        {kFundeb, "4 - Contador", "MARINA COSTA FERRAZ", "CONTADORA", "52936741882", term2017, term2020,
         "contabilidade@araguamirim.example", 8, "GO-018734", nullptr, "1 - Efetivo Cargo", "N"},
        // The health fund has no head (types 1 and 2): its runs log the missing head.
        {kSaude, "4 - Contador", "MARINA COSTA FERRAZ", "CONTADORA", "52936741882", term2017, term2020,
         "contabilidade@araguamirim.example", 8, "GO-018734", nullptr, "1 - Efetivo Cargo", "N"},
    };

    std::vector<Row> rows;
    for (const Responsavel& p : persons) {
        rows.push_back({p.empresa, p.tipo, p.nome, p.cargo, p.cpf, p.inicio, p.fim, p.email, p.escolaridade, p.crc,
                        p.crc ? "GO" : nullptr, p.oab, p.oab ? "GO" : nullptr, p.provimento, p.assina, p.assina,
                        p.assina, "S", "PRAÇA DA MATRIZ", "100", "CENTRO", kMunicipio, "GO", "75999000", "62",
                        "39990000"});
    }
    insertRows(ctx.tx, "RESPONSAVEIS",
               {"EMPRESA", "TIPO_RESP", "NOME", "CARGO", "CPF", "DATA_INICIO", "DATA_FIM", "EMAIL", "ESCOLARIDADE",
                "CRC", "UF_CRC", "OAB", "UFOAB", "PROVIMENTO", "RESP_EMP", "RESP_LIQ", "RESP_PAG", "ATIVO", "ENDERECO",
                "NUMERO", "BAIRRO", "MUNICIPIO", "ESTADO", "CEP", "DDDFONE", "FONE"},
               rows);
}

}  // namespace lurpa::tavudb::demo
