#include "tests/core/fontes/FontesDoProjeto.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace projeto;

// The windows' headers (those of a folder "janelas") are included by windows alone: readers,
// models and writers reach a window through the window registry or a function of its room. A
// room reaches another room's windows the same way; core's windows (the backdrop, the notices,
// the help video) serve every room. The tests and benchmarks, which open windows themselves, are
// left out, and so is a room's registration of its own windows, and the program's of every room.

namespace {

// The Qt widgets the project's windows derive from.
const std::set<std::string> WidgetsQt{
    "QWidget",       "QDialog",      "QMainWindow",    "QFrame",         "QLabel",
    "QGroupBox",     "QComboBox",    "QTreeWidget",    "QLineEdit",      "QPushButton",
    "QTreeView",     "QTableWidget", "QTableView",     "QScrollArea",    "QWizard",
    "QWizardPage",   "QTextEdit",    "QPlainTextEdit", "QStackedWidget", "QTabWidget",
    "QCheckBox",     "QListWidget",  "QToolButton",    "QMdiSubWindow",  "QMdiArea",
    "QSplashScreen", "QTextBrowser", "QDateEdit",      "QSpinBox",       "QRadioButton"};

struct Fonte {
    std::string caminho; // from the project's root
    std::string texto;
};

std::string Sala(const std::string& caminho)
{
    return caminho.substr(0, caminho.find('/'));
}

std::string Pasta(const std::string& caminho)
{
    const std::size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? std::string() : caminho.substr(0, barra);
}

bool EmPastaDeJanelas(const std::string& caminho)
{
    std::string pasta = Pasta(caminho);
    pasta.insert(pasta.begin(), '/');
    pasta.push_back('/');
    return pasta.find("/janelas/") != std::string::npos;
}

std::vector<Fonte> FontesDasSalas()
{
    const fs::path raiz = RaizDoProjeto();
    std::vector<Fonte> lidas;
    for (const fs::path& f : Fontes(raiz)) {
        const std::string caminho = fs::relative(f, raiz).generic_string();
        if (Sala(caminho) == "tests" || Sala(caminho) == "bench")
            continue;
        std::ifstream arquivo(f);
        lidas.push_back({caminho, std::string(std::istreambuf_iterator<char>(arquivo), {})});
    }
    return lidas;
}

// The headers that declare a window: a class derived from a Qt widget or from another such class
// of the project.
std::set<std::string> CabecalhosComJanelas(const std::vector<Fonte>& fontes)
{
    static const std::regex declaracao(
        R"((?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;()]*)\{)");
    static const std::regex nome(R"([\w:]+)");
    std::map<std::string, std::set<std::string>> bases;
    std::map<std::string, std::set<std::string>> arquivos;
    for (const Fonte& f : fontes) {
        if (!f.caminho.ends_with(".h"))
            continue;
        for (auto it = std::sregex_iterator(f.texto.begin(), f.texto.end(), declaracao);
             it != std::sregex_iterator(); ++it) {
            const std::string classe = (*it)[1];
            const std::string lista = (*it)[2];
            for (auto b = std::sregex_iterator(lista.begin(), lista.end(), nome);
                 b != std::sregex_iterator(); ++b) {
                std::string base = b->str();
                base = base.substr(base.rfind(':') == std::string::npos ? 0 : base.rfind(':') + 1);
                bases[classe].insert(base);
            }
            arquivos[classe].insert(f.caminho);
        }
    }
    std::set<std::string> janelas;
    for (bool mudou = true; mudou;) {
        mudou = false;
        for (const auto& [classe, suas] : bases)
            if (!janelas.contains(classe))
                for (const std::string& b : suas)
                    if (WidgetsQt.contains(b) || janelas.contains(b)) {
                        janelas.insert(classe);
                        mudou = true;
                        break;
                    }
    }
    std::set<std::string> resultado;
    for (const std::string& classe : janelas)
        resultado.insert(arquivos[classe].begin(), arquivos[classe].end());
    return resultado;
}

// The folders of those headers.
std::set<std::string> PastasDe(const std::set<std::string>& cabecalhos)
{
    std::set<std::string> pastas;
    for (const std::string& c : cabecalhos)
        pastas.insert(Pasta(c));
    return pastas;
}

struct Inclusao {
    std::string fonte;
    int linha = 0;
    std::string cabecalho;
    std::string texto() const { return fonte + ":" + std::to_string(linha) + ": " + cabecalho; }
};

// Every include of a window's header (one of a folder "janelas", or, with the headers that
// declare windows given, one of those), by its path from the root.
std::vector<Inclusao> InclusoesDeJanelas(const std::vector<Fonte>& fontes,
                                         const std::set<std::string>& declaramJanelas = {})
{
    std::vector<Inclusao> achadas;
    for (const Fonte& f : fontes) {
        std::istringstream linhas(f.texto);
        for (const auto& [numero, alvo] : IncludesDe(linhas)) {
            const std::string cabecalho =
                alvo.find('/') == std::string::npos ? Pasta(f.caminho) + "/" + alvo : alvo;
            if (EmPastaDeJanelas(cabecalho) || declaramJanelas.contains(cabecalho))
                achadas.push_back({f.caminho, numero, cabecalho});
        }
    }
    return achadas;
}

class IncludesDeJanelas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fontes_ = FontesDasSalas();
        cabecalhosComJanelas_ = CabecalhosComJanelas(fontes_);
        pastasComJanelas_ = PastasDe(cabecalhosComJanelas_);
        for (const Fonte& f : fontes_)
            if (f.texto.find("RegistraJanela(") != std::string::npos)
                registros_.insert(f.caminho);
        inclusoes_ = InclusoesDeJanelas(fontes_);
        inclusoesDeClasses_ = InclusoesDeJanelas(fontes_, cabecalhosComJanelas_);
    }

    static inline std::vector<Fonte> fontes_;
    static inline std::set<std::string> cabecalhosComJanelas_;
    static inline std::set<std::string> pastasComJanelas_;
    static inline std::set<std::string> registros_; // files that register windows
    static inline std::vector<Inclusao> inclusoes_;
    static inline std::vector<Inclusao> inclusoesDeClasses_; // with every window class's header
};

TEST_F(IncludesDeJanelas, SoAsJanelasIncluemOsCabecalhosDasJanelas)
{
    ASSERT_FALSE(inclusoes_.empty());
    std::string fora;
    for (const Inclusao& i : inclusoes_) {
        const bool janela = EmPastaDeJanelas(i.fonte) || pastasComJanelas_.contains(Pasta(i.fonte));
        const bool registro = registros_.contains(i.fonte) &&
                              (Sala(i.fonte) == Sala(i.cabecalho) || Sala(i.fonte) == "programs");
        if (!janela && !registro)
            fora += i.texto() + "\n";
    }
    EXPECT_TRUE(fora.empty()) << fora;
}

// Whatever folder a window class stands in, another room opens it by name.
TEST_F(IncludesDeJanelas, NenhumaSalaIncluiAsJanelasDeOutra)
{
    std::string cruzadas;
    for (const Inclusao& i : inclusoesDeClasses_) {
        const std::string sala = Sala(i.cabecalho);
        const bool registroDoPrograma = Sala(i.fonte) == "programs" && registros_.contains(i.fonte);
        if (sala != Sala(i.fonte) && sala != "core" && !registroDoPrograma)
            cruzadas += i.texto() + "\n";
    }
    EXPECT_TRUE(cruzadas.empty()) << cruzadas;
}

} // namespace
