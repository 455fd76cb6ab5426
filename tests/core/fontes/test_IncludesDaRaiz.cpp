#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path RaizDoProjeto()
{
    return fs::weakly_canonical(fs::path(QUILLON_PASTA_TESTES) / ".." / "..");
}

// Sources of the project: every .h and .cpp outside build folders and hidden ones.
std::vector<fs::path> Fontes(const fs::path& raiz)
{
    std::vector<fs::path> fontes;
    for (auto it = fs::recursive_directory_iterator(raiz); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string nome = it->path().filename().string();
        if (it->is_directory() && (nome.starts_with(".") || nome.starts_with("build"))) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".h" || ext == ".cpp"))
            fontes.push_back(it->path());
    }
    return fontes;
}

// The path of a line `#include "path"`, none for any other line.
std::optional<std::string> IncludeEntreAspas(const std::string& linha)
{
    const auto espacos = [&](std::size_t i) { return linha.find_first_not_of(" \t", i); };
    std::size_t i = espacos(0);
    if (i == std::string::npos || linha[i] != '#')
        return std::nullopt;
    i = espacos(i + 1);
    if (i == std::string::npos || linha.compare(i, 7, "include") != 0)
        return std::nullopt;
    i = espacos(i + 7);
    if (i == std::string::npos || linha[i] != '"')
        return std::nullopt;
    const std::size_t fim = linha.find('"', i + 1);
    if (fim == std::string::npos || fim == i + 1)
        return std::nullopt;
    return linha.substr(i + 1, fim - i - 1);
}

} // namespace

// A project header is included by its path from the project root; only a header beside the
// including file keeps its bare name. A path below an area's root would resolve by include order.
TEST(IncludesDaRaiz, CadaIncludeDoProjetoNomeiaSeuCaminhoDesdeARaiz)
{
    const fs::path raiz = RaizDoProjeto();
    std::vector<std::string> erradas;
    const auto fontes = Fontes(raiz);
    ASSERT_FALSE(fontes.empty());
    for (const fs::path& fonte : fontes) {
        std::ifstream arquivo(fonte);
        std::string linha;
        int numero = 0;
        while (std::getline(arquivo, linha)) {
            ++numero;
            const std::optional<std::string> incluido = IncludeEntreAspas(linha);
            if (!incluido)
                continue;
            const std::string& alvo = *incluido;
            const bool nuaAoLado =
                alvo.find('/') == std::string::npos && fs::exists(fonte.parent_path() / alvo);
            const bool daRaiz = alvo.find('/') != std::string::npos && !alvo.starts_with(".") &&
                                fs::exists(raiz / alvo);
            if (!nuaAoLado && !daRaiz)
                erradas.push_back(fs::relative(fonte, raiz).string() + ":" +
                                  std::to_string(numero) + ": \"" + alvo + "\"");
        }
    }
    std::string lista;
    for (const auto& e : erradas)
        lista += e + "\n";
    EXPECT_TRUE(erradas.empty()) << lista;
}
