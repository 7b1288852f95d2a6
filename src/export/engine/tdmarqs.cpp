#include "export/engine/tdmarqs.h"

#include <cerrno>
#include <map>
#include <system_error>
#include <utility>

#include "app/funcoes.h"
#include "app/utf8.h"
#include "db/paths.h"
#include "db/tdm.h"
#include "db/value.h"
#include "export/engine/encoder.h"
#include "export/monthly/common.h"

namespace lurpa::exporter {
namespace {

[[noreturn]] void throwIoError(const std::string& acao, const std::filesystem::path& arquivo) {
    const int erro = errno;  // before anything else can change it
    throw std::system_error(erro, std::generic_category(),
                            "Erro ao " + acao + " o arquivo \"" + db::utf8FromPath(arquivo) + "\"");
}

// The size column of the file list: kilobytes with three decimals and a comma ("1,250 Kb").
std::string tamanhoEmKb(std::uintmax_t bytes) {
    const std::uintmax_t milesimos = (bytes * 125 + 64) / 128;  // bytes * 1000 / 1024, rounded
    const std::string decimais = std::to_string(milesimos % 1000);
    return std::to_string(milesimos / 1000) + "," + std::string(3 - decimais.size(), '0') + decimais + " Kb";
}

std::FILE* abreParaGravar(const std::filesystem::path& arquivo) {
#ifdef _WIN32
    return _wfopen(arquivo.c_str(), L"wb");
#else
    return std::fopen(arquivo.c_str(), "wb");
#endif
}

std::string textoDoContador(int erros) {
    return std::to_string(erros) + (erros > 1 ? " Erros Encontrados." : " Erro Encontrado.");
}

// The progress bars move in about 200 steps, however many lines a file has.
bool valeReportar(int posicao, int total) {
    return total <= 200 || posicao % (total / 200) == 0 || posicao == total;
}

}  // namespace

TDMArqs::TDMArqs(db::TDM& dm, RunObserver& observer) : dm_(dm), observer_(observer) {}

TDMArqs::~TDMArqs() {
    if (arquivo_) std::fclose(arquivo_);
}

// ---- encoder ----

std::string TDMArqs::Ret(std::string_view tipo, std::string_view valor, int tamanho) {
    EncodedField campo = encodeField(tipo, valor, tamanho);
    if (campo.overflow) overflows_.push_back({std::string(tipo), std::string(valor), tamanho});
    return std::move(campo.text);
}

std::string TDMArqs::IifStr(bool quest, std::string_view var1, std::string_view var2) {
    return exporter::IifStr(quest, var1, var2);
}

std::string TDMArqs::Arredonda_ret_String(int decimais, std::string_view valor) {
    return exporter::Arredonda_ret_String(decimais, valor);
}

// ---- writer ----

void TDMArqs::verificaCancelamento() const {
    if (Cancela) throw RunCancelled();
}

std::filesystem::path TDMArqs::caminhoNaPasta(const std::string& file) const {
    return db::pathFromUtf8(PathTXT) / db::pathFromUtf8(file);
}

void TDMArqs::Criar_Arquivo(const std::string& file) {
    verificaCancelamento();
    if (arquivo_) fechaSemTrailer();  // a generator that failed to close its file
    Arq = file;
    QtdErros = 0;
    QtdLinha = 0;
    Seq = 1;
    overflows_.clear();
    wroteTrailer_ = false;
    caminhoArquivo_ = caminhoNaPasta(file);
    if (zipar) ListaArq.push_back(db::utf8FromPath(caminhoArquivo_));

    partialPosition_ = 0;
    observer_.partialProgress(partialPosition_, partialTotal_);
    observer_.totalProgress(++totalPosition_, totalTotal_);
    linhaArquivo_ = FileRow{file, "", "", "", "", FileState::SendoPreenchido};
    observer_.fileCreated(linhaArquivo_);
    observer_.currentFile("Gerando o Arquivo \"" + file + "\" ");
    observer_.currentRecord("Iniciando Registro... ");

    std::error_code ignorado;
    std::filesystem::remove(caminhoArquivo_, ignorado);
    arquivo_ = abreParaGravar(caminhoArquivo_);
    if (!arquivo_) throwIoError("criar", caminhoArquivo_);
}

// An over-long value was cut to its field's width so the line keeps its layout; it is an
// error of the line about to be written.
void TDMArqs::logaOverflows() {
    auto pendentes = std::move(overflows_);
    overflows_.clear();
    for (const auto& o : pendentes) {
        Log("M.TAM.0001", "Valor maior que o campo", "E", Arq,
            "Arquivo " + Arq + ", linha " + std::to_string(Seq) + ": o valor \"" + o.valor +
                "\" não cabe no campo do tipo \"" + o.tipo + "\" de " + std::to_string(o.tamanho) +
                " posições e foi cortado.",
            "Corrija o valor no Módulo Contas e gere os arquivos novamente.", Seq);
    }
}

// The line and its CR LF meet in the stream's buffer and reach the system in one write.
void TDMArqs::gravaLinhaCp1252(const std::string& bytes) {
    if (!arquivo_) throw std::logic_error("Nenhum arquivo aberto para gravar a linha");
    const bool gravou = std::fwrite(bytes.data(), 1, bytes.size(), arquivo_) == bytes.size() &&
                        std::fwrite("\r\n", 1, 2, arquivo_) == 2 && std::fflush(arquivo_) == 0;
    if (!gravou) throwIoError("gravar", caminhoArquivo_);
}

void TDMArqs::GravaLinha(const std::string& linha) {
    if (Cancela) Fechar_Arquivo(0);  // closes without trailer and stops the run
    logaOverflows();
    gravaLinhaCp1252(utf8ToCp1252(linha));
    ++Seq;
    ++QtdLinha;
    avancaProgressoParcial();
}

void TDMArqs::avancaProgressoParcial() {
    ++partialPosition_;
    if (valeReportar(partialPosition_, partialTotal_)) observer_.partialProgress(partialPosition_, partialTotal_);
}

void TDMArqs::abandonaArquivo() noexcept {
    if (arquivo_) std::fclose(std::exchange(arquivo_, nullptr));
}

void TDMArqs::fechaSemTrailer() {
    std::FILE* arquivo = std::exchange(arquivo_, nullptr);
    if (arquivo && std::fclose(arquivo) != 0) throwIoError("fechar", caminhoArquivo_);
}

void TDMArqs::Fechar_Arquivo(int tambranco99) {
    if (tambranco99 != 0) {
        GravaLinha("99" + std::string(static_cast<std::size_t>(tambranco99), ' ') + Ret("N", std::to_string(Seq), 6));
        wroteTrailer_ = true;
    }
    fechaSemTrailer();
    verificaCancelamento();  // the row keeps "Sendo Preenchido"
    preencheLinhaDoArquivo();
    observer_.fileFinished(linhaArquivo_);
    TipoErro.clear();
    QtdLinha = 0;
}

void TDMArqs::preencheLinhaDoArquivo() {
    FileRow& row = linhaArquivo_;
    row.linhas = std::to_string(QuantasLin(caminhoArquivo_) + 1);
    row.data = db::formatDate(hoje());
    row.tamanho = tamanhoEmKb(std::filesystem::file_size(caminhoArquivo_));
    if (QtdErros != 0) {
        row.status = std::to_string(QtdErros) + " ERROS!";
        row.state = FileState::DadosIncorretos;
    } else if (TipoErro == "ADVERTENCIA") {
        row.status = "COM ADVERTÊNCIA!";
        row.state = FileState::ComAdvertencia;
    } else {
        row.status.clear();
        row.state = FileState::ComSucesso;
    }
    if (wroteTrailer_ && QtdLinha == 1) row.state = FileState::NenhumaInformacao;
}

void TDMArqs::Log(const std::string& erro, const std::string& descricao, const std::string& tipo,
                  const std::string& arquivo, const std::string& problema, const std::string& solucao, int linha) {
    CdsLog.push_back({erro, descricao, tipo, arquivo, problema, solucao, linha});
    observer_.logEntryAdded(CdsLog.back());
    if (tipo == "A") {
        TipoErro = "ADVERTENCIA";
        return;
    }
    TipoErro = "ERRO";
    ++ErrosGeral;
    ++QtdErros;
    observer_.errorCounter(textoDoContador(ErrosGeral));
}

// ---- queries ----

db::DataSet TDMArqs::SQL(const std::string& s, const db::Params& params) {
    verificaCancelamento();
    db::DataSet rows = dm_.Conexao().query(s, params);
    verificaCancelamento();  // the user may have cancelled while the query ran
    partialTotal_ = static_cast<int>(rows.size());
    observer_.partialProgress(partialPosition_, partialTotal_);
    return rows;
}

db::DataSet TDMArqs::Consulta(const std::string& s, const db::Params& params) {
    return dm_.Conexao().query(s, params);
}

std::int64_t TDMArqs::Executa(const std::string& s, const db::Params& params) {
    return dm_.Conexao().execute(s, params);
}

void TDMArqs::RegistroAtual(const std::string& texto) { observer_.currentRecord(texto); }

// ---- legal grounds of direct contracting ----

// The items of article 24 (waivable bidding, codes 01 to 31) and article 25 (unenforceable
// bidding, 71 to 79) of Lei nº 8.666/93, as the court's files carry them: every character,
// trailing blanks included, reaches an "S" field.
std::string TDMArqs::Retorna_fundamento_legal(const std::string& cod, const std::string& atual) {
    static const std::map<std::string, std::string, std::less<>> kFundamentos = {
        {"01", "I- Para obras e serviços de engenharia de valor até 10% (dez por cento) do limite previsto na alínea \"a\", do inciso I do artigo 23 da Lei nº 8.666/93, desde que não se refiram a parcelas de uma mesma obra ou serviço ou ainda para obras e serviços da mesma natureza e no mesmo local que possam ser realizadas conjunta e concomitantemente"},
        {"02", "II - para outros serviços e compras de valor até 10% (dez por cento) do limite previsto na alínea \"a\", do inciso II do artigo 23 da Lei nº 8.666/93 e para alienações, nos casos previstos na Lei nº 8.666/93, desde que não se refiram a parcelas de um mesmo serviço, compra ou alienação de maior vulto que possa ser realizada de uma só vez"},
        {"03", "III - nos casos de guerra ou grave perturbação da ordem"},
        {"04", "IV - nos casos de emergência ou de calamidade pública, quando caracterizada urgência de atendimento de situação que possa ocasionar prejuízo ou comprometer a segurança de pessoas, obras, serviços, equipamentos e outros bens, públicos ou particulares, e somente para os bens necessários ao atendimento da situação emergencial ou calamitosa e para as parcelas de obras e serviços que possam ser concluídas no prazo máximo de 180 (cento e oitenta) dias consecutivos e ininterruptos, contados da ocorrência da emergência ou calamidade, vedada a prorrogação dos respectivos contratos"},
        {"05", "V - quando não acudirem interessados à licitação anterior e esta, justificadamente, não puder ser repetida sem prejuízo para a Administração, mantidas, neste caso, todas as condições preestabelecidas"},
        {"07", "VII - quando as propostas apresentadas consignarem preços manifestamente superiores aos praticados no mercado nacional, ou forem incompatíveis com os fixados pelos órgãos oficiais competentes, casos em que, observado o parágrafo único do art. 48 da Lei nº 8666/93 e, persistindo a situação, será admitida a adjudicação direta dos bens ou serviços, por valor não superior ao constante do registro de preços, ou dos serviços"},
        {"08", "VIII - para a aquisição, por pessoa jurídica de direito público interno, de bens produzidos ou serviços prestados por órgão ou entidade que integre a Administração Pública e que tenha sido criado para esse fim específico em data anterior à vigência desta Lei, desde que o preço contratado seja compatível com o praticado no mercado"},
        {"10", "X - para a compra ou locação de imóvel destinado ao atendimento das finalidades precípuas da administração, cujas necessidades de instalação e localização condicionem a sua escolha, desde que o preço seja compatível com o valor de mercado, segundo avaliação prévia"},
        {"11", "XI - na contratação de remanescente de obra, serviço ou fornecimento, em conseqüência de rescisão contratual, desde que atendida a ordem de classificação da licitação anterior e aceitas as mesmas condições oferecidas pelo licitante vencedor, inclusive quanto ao preço, devidamente corrigido"},
        {"12", "XII - nas compras de hortifrutigranjeiros, pão e outros gêneros perecíveis, no tempo necessário para a realização dos processos licitatórios correspondentes, realizadas diretamente com base no preço do dia"},
        {"14", "XIV - para a aquisição de bens ou serviços nos termos de acordo internacional específico aprovado pelo Congresso Nacional, quando as condições ofertadas forem manifestamente vantajosas para o Poder Público"},
        {"15", "XV - para a aquisição ou restauração de obras de arte e objetos históricos, de autenticidade certificada, desde que compatíveis ou inerentes às finalidades do órgão ou entidade"},
        {"16", "XVI - para a impressão dos diários oficiais, de formulários padronizados de uso da administração, e de edições técnicas oficiais, bem como para prestação de serviços de informática a pessoa jurídica de direito público interno, por órgãos ou entidades que integrem a Administração Pública, criados para esse fim específico"},
        {"17", "XVII - para a aquisição de componentes ou peças de origem nacional ou estrangeira, necessários à manutenção de equipamentos durante o período de garantia técnica, junto ao fornecedor original desses equipamentos, quando tal condição de exclusividade for indispensável para a vigência da garantia"},
        {"18", "XVIII - nas compras ou contratações de serviços para o abastecimento de navios, embarcações, unidades aéreas ou tropas e seus meios de deslocamento quando em estada eventual de curta duração em portos, aeroportos ou localidades diferentes de suas sedes, por motivo de movimentação operacional ou de adestramento, quando a exiguidade dos prazos legais puder comprometer a normalidade e os propósitos das operações e desde que seu valor não exceda ao limite previsto na alínea \"a\" do incico II do art. 23 da Lei nº 8.666/93"},
        {"20", "XX - na contratação de associação de portadores de deficiência física, sem fins lucrativos e de comprovada idoneidade, por órgãos ou entidades da Admininistração Pública, para a prestação de serviços ou fornecimento de mão-de-obra, desde que o preço contratado seja compatível com o praticado no mercado "},
        {"21", "XXI - para a aquisição de bens e insumos destinados exclusivamente à pesquisa científica e tecnológica com recursos concedidos pela Capes, pela Finep, pelo CNPq ou por outras instituições de fomento a pesquisa credenciadas pelo CNPq para esse fim específico "},
        {"22", "XXII - na contratação de fornecimento ou suprimento de energia elétrica e gás natural com concessionário, permissionário ou autorizado, segundo as normas da legislação específica "},
        {"23", "XXIII - na contratação realizada por empresa pública ou sociedade de economia mista com suas subsidiárias e controladas, para a aquisição ou alienação de bens, prestação ou obtenção de serviços, desde que o preço contratado seja compatível com o praticado no mercado"},
        {"24", "XXIV - para a celebração de contratos de prestação de serviços com as organizações sociais, qualificadas no âmbito das respectivas esferas de governo, para atividades contempladas no contrato de gestão"},
        {"25", "XXV - na contratação realizada por Instituição Científica e Tecnológica - ICT ou por agência de fomento para a transferência de tecnologia e para o licenciamento de direito de uso ou de exploração de criação protegida"},
        {"26", "XXVI – na celebração de contrato de programa com ente da Federação ou com entidade de sua administração indireta, para a prestação de serviços públicos de forma associada nos termos do autorizado em contrato de consórcio público ou em convênio de cooperação"},
        {"27", "XXVII - na contratação da coleta, processamento e comercialização de resíduos sólidos urbanos recicláveis ou reutilizáveis, em áreas com sistema de coleta seletiva de lixo, efetuados por associações ou cooperativas formadas exclusivamente por pessoas físicas de baixa renda reconhecidas pelo poder público como catadores de materiais recicláveis, com o uso de equipamentos compatíveis com as normas técnicas, ambientais e de saúde pública"},
        {"30", "XXX - na contratação de instituição ou organização, pública ou privada, com ou sem fins lucrativos, para a prestação de serviços de assistência técnica e extensão rural no âmbito do Programa Nacional de Assistência Técnica e Extensão Rural na Agricultura Familiar e na Reforma Agrária, instituído por lei federal"},
        {"31", "XXXI - nas contratações visando ao cumprimento do disposto nos arts. 3o, 4o, 5o e 20 da Lei no 10.973, de 2 de dezembro de 2004, observados os princípios gerais de contratação dela constantes"},
        {"71", "I - para aquisição de materiais, equipamentos, ou gêneros que só possam ser fornecidos por produtor, empresa ou representante comercial exclusivo, vedada a preferência de marca, devendo a comprovação de exclusividade ser feita através de atestado fornecido pelo órgão de registro do comércio do local em que se realizaria a licitação ou a obra ou o serviço, pelo Sindicato, Federação ou Confederação Patronal, ou, ainda, pelas entidades equivalentes"},
        {"72", "II - para a contratação de serviços técnicos enumerados no art. 13 da lei nº 8.666/93, de natureza singular, com profissionais ou empresas de notória especialização, vedada a inexigibilidade para serviços de publicidade e divulgação"},
        {"73", "III - para contratação de profissional de qualquer setor artístico, diretamente ou através de empresário exclusivo, desde que consagrado pela crítica especializada ou pela opinião pública"},
        {"79", "Caput - Quando houver inviabilidade de competição, exceto nos casos previstos nos incisos I, II e III do artigo nº 25 da Lei nº 8.666/93"},
    };
    const auto it = kFundamentos.find(cod);
    return it == kFundamentos.end() ? atual : it->second;
}

}  // namespace lurpa::exporter
