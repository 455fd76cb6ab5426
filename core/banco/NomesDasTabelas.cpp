/*
 * Maps a table's SQL name to the Portuguese words shown to the user and to a flag that tells the
 * user's own data from the rest. Both public functions read one constant hash, built by whichever
 * is called first and kept until the program ends, so a table's words and flag come from the same
 * entry. The keys are in lower case and each lookup lowers the name it gets, so the caller's
 * letter case doesn't matter. A name that isn't in the hash is no error: one function answers an
 * empty text, the other false.
 */
#include "NomesDasTabelas.h"

#include <QHash>

namespace {

// The value of an entry, filled by position from the inner braces: the words first, then the flag.
// Changing the order of the fields means changing every entry.
struct Tabela {
    // Points to a string literal, so nothing owns or frees it. Its accents are UTF-8 and must be
    // decoded as such before display.
    const char* nome;
    // A table of mixed content still gets a single answer: planolpss, which also holds the
    // companies' own accounts, is false.
    bool doUsuario;
};

// Every table of the schema; a test keeps the list whole.
const QHash<QString, Tabela>& Tabelas()
{
    // Built once, even when two threads make the first call together, and only read afterwards, so
    // lookups need no lock. New keys must be in lower case: one written as "CFOP" would never be
    // found, because the lookups search for "cfop". A repeated key would keep just its last entry.
    // Two keys may share the same words, as encerramentos and encerramentos_novo do, so the words
    // can't be turned back into a table name.
    static const QHash<QString, Tabela> tabelas = {
        {QStringLiteral("anexo1"), {"tabela do Anexo I do Simples Nacional", false}},
        {QStringLiteral("anexo2"), {"tabela do Anexo II do Simples Nacional", false}},
        {QStringLiteral("anexo3"), {"tabela do Anexo III do Simples Nacional", false}},
        {QStringLiteral("anexo4"), {"tabela do Anexo IV do Simples Nacional", false}},
        {QStringLiteral("anexo5"), {"tabela do Anexo V do Simples Nacional", false}},
        {QStringLiteral("atualizacoes"), {"registro das atualizações do sistema", false}},
        {QStringLiteral("basesreduzidascorrigidas"),
         {"registro das bases reduzidas corrigidas nas notas fiscais", false}},
        {QStringLiteral("cfop"), {"códigos fiscais de operações (CFOP)", false}},
        {QStringLiteral("cgedominio"), {"listas de opções do sistema", false}},
        {QStringLiteral("cgepessoa"), {"pessoas (clientes, fornecedores...)", true}},
        {QStringLiteral("cinproduto"), {"produtos", true}},
        {QStringLiteral("cinunidades"), {"unidades de medida", true}},
        {QStringLiteral("clfnfitens"), {"itens das notas fiscais", true}},
        {QStringLiteral("clfnfitenstrib"), {"impostos dos itens das notas fiscais", true}},
        {QStringLiteral("clfnotasfiscais"), {"notas fiscais", true}},
        {QStringLiteral("cnae"), {"atividades econômicas (CNAE)", false}},
        {QStringLiteral("cnae_tervano_carga"), {"atividades econômicas a carregar", false}},
        {QStringLiteral("cnj"), {"naturezas jurídicas", false}},
        {QStringLiteral("compensacao"), {"compensações do ISS", true}},
        {QStringLiteral("complementares"), {"dados complementares dos estabelecimentos", true}},
        {QStringLiteral("complementares1"),
         {"dados complementares das inscrições estaduais", true}},
        {QStringLiteral("complementares2"),
         {"outros dados complementares dos estabelecimentos", true}},
        {QStringLiteral("complementares3"), {"dados complementares das empresas", true}},
        {QStringLiteral("contabilista"), {"contabilistas", true}},
        {QStringLiteral("controleempresarede"), {"empresas em uso nos computadores", false}},
        {QStringLiteral("empresas"), {"empresas", true}},
        {QStringLiteral("encerramentos"), {"encerramentos de exercício", true}},
        {QStringLiteral("encerramentos_novo"), {"encerramentos de exercício", true}},
        {QStringLiteral("faturamento2006"), {"limites de faturamento de ME e EPP", false}},
        {QStringLiteral("filiais"), {"filiais das empresas", true}},
        {QStringLiteral("histfat"), {"histórico do faturamento", true}},
        {QStringLiteral("histfatss"), {"histórico da receita bruta", true}},
        {QStringLiteral("historico"), {"históricos padrão dos lançamentos", true}},
        {QStringLiteral("histsalariosss"), {"histórico da folha de salários", true}},
        {QStringLiteral("inventario"), {"inventário", true}},
        {QStringLiteral("lancamentofrete"), {"fretes das notas fiscais", true}},
        {QStringLiteral("lancamentos"), {"lançamentos", true}},
        {QStringLiteral("lancamentosparcelas"), {"parcelas dos lançamentos", true}},
        {QStringLiteral("limitesss"), {"limites do Simples Nacional por estado", false}},
        {QStringLiteral("logatualizacoes"), {"avisos das versões do sistema", false}},
        {QStringLiteral("logradouros"), {"tipos de logradouro", false}},
        {QStringLiteral("municipios"), {"municípios", false}},
        {QStringLiteral("municipiosibge"), {"municípios do IBGE", false}},
        {QStringLiteral("naotributados"), {"produtos não tributados da TIPI", false}},
        {QStringLiteral("nomesrepetidos"), {"registro dos nomes repetidos corrigidos", false}},
        {QStringLiteral("notassemlinhaslivro"),
         {"registro das notas fiscais sem linhas nos livros fiscais", false}},
        // The operator ADMIN ships with the database.
        {QStringLiteral("operadores"), {"operadores do sistema", false}},
        {QStringLiteral("pares_baixa_bem"), {"baixas dos bens vendidos", true}},
        {QStringLiteral("paramlancamentos"), {"modelos de lançamentos", true}},
        {QStringLiteral("paramnfe"), {"parâmetros da importação de notas fiscais", true}},
        {QStringLiteral("participacoes"), {"participações dos sócios em outras empresas", true}},
        {QStringLiteral("plano"), {"plano de contas antigo", false}},
        // The chart ships with the database; the companies' own accounts join it.
        {QStringLiteral("planolpss"), {"plano de contas", false}},
        {QStringLiteral("planolpssdescricao"), {"descrições próprias das contas", true}},
        {QStringLiteral("planoref"), {"plano de contas referencial", false}},
        {QStringLiteral("refplanos"), {"ligações com o plano de contas referencial", false}},
        {QStringLiteral("rendimentossocios"), {"rendimentos dos sócios", true}},
        {QStringLiteral("representante"), {"representantes das empresas", true}},
        {QStringLiteral("retiradas"), {"retiradas", true}},
        {QStringLiteral("selic"), {"taxas SELIC", false}},
        {QStringLiteral("socios"), {"sócios", true}},
        {QStringLiteral("tipi"), {"tabela TIPI", false}},
        {QStringLiteral("upf"), {"valores da UPF", false}},
        {QStringLiteral("versoesesquema"), {"versões do banco de dados", false}},
    };
    // The reference and the iterators taken from it stay valid, since the hash outlives the calls
    // and nothing changes it.
    return tabelas;
}

} // namespace

// For example, "CLFNotasFiscais" is lowered to "clfnotasfiscais" and gives "notas fiscais". The
// caller must be ready for an empty answer before putting it into a sentence.
QString NomeDaTabela(const QString& tabela)
{
    const auto it = Tabelas().constFind(tabela.toLower());
    // The end is tested before the entry is read, since an iterator at the end has no value to
    // read.
    return it == Tabelas().cend() ? QString() : QString::fromUtf8(it->nome);
}

// False has two meanings: "cfop" is known and isn't the user's data, while an unknown name has no
// entry at all. A caller that must tell them apart can check whether NomeDaTabela is empty.
bool TabelaDeDadosDoUsuario(const QString& tabela)
{
    const auto it = Tabelas().constFind(tabela.toLower());
    // The order of the two tests matters: && stops at the first when the name wasn't found, so
    // `doUsuario` is read from a real entry.
    return it != Tabelas().cend() && it->doUsuario;
}
