#include "tests/core/fontes/FontesDoProjeto.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace projeto;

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
        for (const auto& [numero, alvo] : IncludesDe(arquivo)) {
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
