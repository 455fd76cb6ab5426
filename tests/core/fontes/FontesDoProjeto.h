#pragma once

// What the tests that read the project's sources share: the project's root, its sources and
// the path of an include line.

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace projeto {

namespace fs = std::filesystem;

inline fs::path RaizDoProjeto()
{
    return fs::weakly_canonical(fs::path(QUILLON_PASTA_TESTES) / ".." / "..");
}

// Sources of the project: every .h and .cpp outside build folders and hidden ones.
inline std::vector<fs::path> Fontes(const fs::path& raiz)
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
inline std::optional<std::string> IncludeEntreAspas(const std::string& linha)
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

// The includes in quotes of a source, each with its line's number.
struct Include {
    int linha = 0;
    std::string caminho;
};
inline std::vector<Include> IncludesDe(std::istream& fonte)
{
    std::vector<Include> includes;
    std::string linha;
    for (int numero = 1; std::getline(fonte, linha); ++numero)
        if (std::optional<std::string> caminho = IncludeEntreAspas(linha))
            includes.push_back({numero, std::move(*caminho)});
    return includes;
}

} // namespace projeto
