/*
 * Reports the court's codes kept in the accounting database. `listar` prints them section by
 * section. `pendencias` gathers general checks, the per-entity refusals and the municipality
 * check, printing and counting each problem. The action must be the first argument, and Options
 * parses only the words after it. The database work runs inside withDataModule, whose result is
 * the exit status.
 */
#include "cli/configuracao.h"

#include <iostream>
#include <optional>

#include "base/funcoes.h"
#include "cli/options.h"
#include "cli/startup.h"
#include "config/tdm_config.h"
#include "db/tdm.h"
#include "export/engine/pre_checks.h"

namespace lurpa::cli {

const char* const kUsoDaConfiguracao =
    "uso: lurpago configuracao listar|pendencias [--entidade N] [--ini ARQUIVO]\n"
    "Os códigos do tribunal guardados na base da contabilidade:\n"
    "  listar      o município, as entidades com as suas unidades e responsáveis, as deduções da\n"
    "              receita e as contas extraorçamentárias, com os seus códigos\n"
    "  pendencias  tudo o que falta e faria uma geração ser recusada, de uma vez\n"
    "  --entidade  só esta entidade (nas entidades, unidades, responsáveis e recusas da entidade)\n"
    "  --ini       o arquivo INI do sistema de contabilidade\n"
    "Saída: 0 nada pendente, 1 há pendências, 2 uso incorreto ou falha.\n";

namespace {

// The same filter value is bound to both placeholders. When it is null the first condition holds
// for every row, so all entities are listed; when it is 5, only entity 5 is. The cast gives the
// lone parameter a type.
const char* const kSqlEntidades =
    "select empresa, nome, codaudesp, tipo from tabempresa where (cast(? as integer) is null or empresa = ?) "
    "order by empresa";
const char* const kSqlResponsaveis = "select codigo, nome, cargo, cpf from responsaveis where empresa = ? order by codigo";
// The left join keeps deductions whose revenue code has no row in rectab.
const char* const kSqlDeducoes =
    "select a.ficha, a.codre, b.nomre, a.cod_tce from recorc_deducoes a left join rectab b on b.codre = a.codre "
    "order by a.codre_ref, a.ficha";

// Fills sections with a visible mark wherever a code is empty.
std::string ou(const std::string& valor) { return Empty(valor) ? "(não informado)" : valor; }

// The refusals' texts break lines with CR, as the boxes take them.
std::string numaLinha(std::string texto) {
    // Replacing CR with a space keeps each refusal on one line of output.
    for (char& c : texto)
        if (c == '\r') c = ' ';
    return texto;
}

db::DataSet entidades(db::Attachment& base, std::optional<std::int64_t> entidade) {
    // An empty Value is the null that selects every entity.
    const db::Value filtro = entidade ? db::Value(*entidade) : db::Value();
    return base.query(kSqlEntidades, {filtro, filtro});
}

// Prints one entity, then its units from config::sqlUnidades, then its responsible persons, each
// line indented one level deeper.
void listaEntidade(db::Attachment& base, const db::Row& e) {
    const std::int64_t empresa = e["empresa"].asInt();
    std::cout << "  " << empresa << " - " << e["nome"].asString() << ": código " << ou(e["codaudesp"].asString())
              << ", tipo " << ou(e["tipo"].asString()) << '\n';
    const db::Sql unidades = config::sqlUnidades(empresa);
    std::cout << "    Unidades (código - nome: código NORVA, tipo):\n";
    for (const db::Row u : base.query(unidades.text(), unidades.params()))
        std::cout << "      " << u["CODLO"].asString() << " - " << u["NOME"].asString() << ": "
                  << ou(u["CODAUDESP"].asString()) << ", " << ou(u["CODTCE"].asString()) << '\n';
    std::cout << "    Responsáveis (código - nome: cargo, CPF):\n";
    for (const db::Row r : base.query(kSqlResponsaveis, {db::Value(empresa)}))
        std::cout << "      " << r["codigo"].asString() << " - " << r["nome"].asString() << ": "
                  << ou(r["cargo"].asString()) << ", " << ou(r["cpf"].asString()) << '\n';
}

// A listing is never a failure: it returns 0 whatever codes are empty.
int listar(db::TDM& dm, std::optional<std::int64_t> entidade) {
    db::Attachment& base = dm.Conexao();
    std::cout << "Município: " << ou(dm.cliente("COD_MUNIC")) << '\n'
              << "Entidades (entidade - nome: código NORVA, tipo):\n";
    for (const db::Row e : entidades(base, entidade)) listaEntidade(base, e);
    std::cout << "Deduções da receita (ficha - receita: código NORVA):\n";
    for (const db::Row d : base.query(kSqlDeducoes))
        std::cout << "  " << d["ficha"].asString() << " - " << d["codre"].asString() << " " << d["nomre"].asString()
                  << ": " << ou(d["cod_tce"].asString()) << '\n';
    std::cout << "Contas extraorçamentárias (conta - descrição: tipo, subtipo, sequência):\n";
    for (const db::Row x : base.query(config::kSqlExtraComMovimento))
        std::cout << "  " << x["EXTRA"].asString() << " - " << x["DESCRICAO"].asString() << ": "
                  << ou(x["TIPO_TCE"].asString()) << ", " << ou(x["SUBTIPO_TCE"].asString()) << ", "
                  << ou(x["SEQ_TCE"].asString()) << '\n';
    return 0;
}

// total counts every line printed through mostra, so the summary line and the exit status (1 when
// any line was printed) match what the user saw.
int pendencias(db::TDM& dm, std::optional<std::int64_t> entidade) {
    db::Attachment& base = dm.Conexao();
    int total = 0;
    const auto mostra = [&total](const std::string& texto) {
        std::cout << texto << '\n';
        ++total;
    };
    // The general checks run their queries through this callback on the same connection.
    for (const auto& p : exporter::pendenciasGerais([&](const db::Sql& sql) { return base.query(sql.text(), sql.params()); }))
        mostra(p.codigo + " " + p.descricao + ": " + p.problema);
    const db::DataSet escolhidas = entidades(base, entidade);
    // A missing entity counts as a pending item only when one was asked for; an empty database
    // without --entidade reports nothing here.
    if (entidade && escolhidas.empty())
        mostra("A Unidade Gestora " + std::to_string(*entidade) + " não existe na base de dados!!!");
    for (const db::Row e : escolhidas)
        if (const auto motivo = exporter::recusaDaEntidade(e))
            mostra("Entidade " + e["empresa"].asString() + "-" + e["nome"].asString() + ": " + numaLinha(*motivo));
    // The municipality is checked once, whatever entity filter is given.
    if (const auto motivo = exporter::recusaDoMunicipio(dm.cliente("COD_MUNIC"))) mostra(numaLinha(*motivo));
    // Singular and plural: 1 gives "1 pendência.", 3 gives "3 pendências.".
    std::cout << (total == 0 ? "Nenhuma pendência." : std::to_string(total) + (total == 1 ? " pendência." : " pendências."))
              << '\n';
    return total == 0 ? 0 : 1;
}

}  // namespace

int configuracao(const std::vector<std::string>& args) {
    // args[0] is taken as the action before Options sees the rest, so "listar" is never read as an
    // unknown option.
    if (args.empty()) throw UsageError("informe listar ou pendencias");
    const std::string acao = args[0];
    const Options opts({args.begin() + 1, args.end()}, {"--entidade", "--ini"}, {"--help"});
    // Help is honoured both as the action word and after it.
    if (acao == "--help" || opts.flag("--help")) {
        std::cout << kUsoDaConfiguracao;
        return 0;
    }
    // This check comes after help, so an unknown action followed by --help still prints the usage.
    if (acao != "listar" && acao != "pendencias") throw UsageError("ação desconhecida: " + acao);
    // The entity is parsed before the database is opened, so a malformed --entidade fails as bad
    // use first.
    const std::optional<std::int64_t> entidade = opts.entidade();
    return withDataModule(opts.value("--ini"), [&](db::TDM& dm) {
        return acao == "listar" ? listar(dm, entidade) : pendencias(dm, entidade);
    });
}

}  // namespace lurpa::cli
