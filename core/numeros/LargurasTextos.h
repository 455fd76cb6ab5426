#pragma once

#include "core/numeros/ColunasNomeadas.h"

#include <QStringView>
#include <QtGlobal>

// The width of each text column, in characters, beside the ranges of the numbers: the most that
// the box the user types it in takes, or the file layout an import reads it from, whichever is
// longer; a column's own declared width (VARCHAR) where the schema gives one. A text longer than
// its column's width is refused before anything is written, on both engines alike (SQLite keeps
// any length, PostgreSQL refuses past a declared width).
namespace TabelaLarguras {

// What a box with no limit of its own takes (a line box's most): the width of every text column
// no row below names.
inline constexpr qsizetype DaCaixa = 32767;

// A table's text column with its width and its name as the user knows it (the box's label, or
// what its window or file calls it).
struct ColunaDeTexto {
    QStringView tabela;
    QStringView coluna;
    qsizetype largura;
    QStringView nome;
};

inline constexpr ColunaDeTexto Colunas[] = {
    // The company: its identification, address and contact boxes.
    {u"empresas", u"nome_empresa", DaCaixa, u"Nome da empresa"},
    {u"empresas", u"cnpj", 18, u"CNPJ"},
    {u"empresas", u"inscricaoEst", 20, u"Inscrição Estadual"},
    {u"empresas", u"inscricao", 15, u"Inscrição Municipal"},
    {u"empresas", u"nire", 30, u"NIRE"},
    {u"empresas", u"NRegistroCartorio", 15, u"Nº de Reg. no cartório de Tit. e Doc."},
    {u"empresas", u"logradouro", 80, u"Logradouro"},
    {u"empresas", u"numero", 8, u"Número"},
    {u"empresas", u"complemento", 20, u"Complemento"},
    {u"empresas", u"bairro", 30, u"Bairro"},
    {u"empresas", u"cep_endereco", 9, u"CEP"},
    {u"empresas", u"ddd1", 2, u"DDD"},
    {u"empresas", u"ddd2", 2, u"DDD"},
    {u"empresas", u"caixapostal", 10, u"Caixa postal"},
    {u"empresas", u"cep_contato", 9, u"CEP caixa postal"},
    {u"empresas", u"site", 255, u"Website"},
    {u"empresas", u"tipoatividade", 2, u"Tipo de atividade"},
    {u"empresas", u"uf_endereco", 2, u"Estado"},
    {u"empresas", u"uf_contato", 2, u"Estado caixa postal"},
    // The invoices: the NF-e's additional data (infCpl, up to 5.000 characters) and its access
    // key; the persons' and establishments' codes.
    {u"CLFNotasFiscais", u"Obs", 5000, u"Obs./Dados adicionais"},
    {u"CLFNotasFiscais", u"Emitente", 20, u"Emitente"},
    {u"CLFNotasFiscais", u"Destinatario", 20, u"Destinatário"},
    {u"CLFNotasFiscais", u"IndicadorES", 1, u"Entrada ou saída"},
    {u"CLFNotasFiscais", u"CfopSS_LP", 4, u"CFOP no outro programa"},
    {u"CLFNotasFiscais", u"SituacaoNotaICMS_IPI", 2, u"Situação da nota"},
    {u"CLFNotasFiscais", u"CdPessoa", 20, u"Estabelecimento"},
    // The registers.
    {u"CGePessoa", u"CdUF", 2, u"UF"},
    {u"CGePessoa", u"TipoRelCom", 4, u"Tipo de relação comercial"},
    {u"CGePessoa", u"CdPessoa", 20, u"Código da pessoa"},
    {u"CInProduto", u"CdProduto", 20, u"Código do produto"},
    {u"CInProduto", u"CdUnidade", 20, u"Unidade"},
    {u"CInUnidades", u"CdUnidade", 20, u"Unidade"},
    {u"CInProduto", u"codtipoitem", 2, u"Tipo do item"},
    {u"operadores", u"identificacao", 10, u"Usuário"},
    {u"operadores", u"nome", 80, u"Nome do usuário"},
    {u"historico", u"identificacao", 20, u"Identificação do histórico"},
    {u"historico", u"descricao", 200, u"Histórico"},
    {u"planoRef", u"Nivel", 30, u"Nível da conta referencial"},
    {u"RefPlanos", u"NivelRef", 30, u"Conta referencial"},
    {u"filiais", u"estado", 2, u"Estado"},
    {u"filiais", u"tipo", 1, u"Matriz ou filial"},
    {u"socios", u"uf", 2, u"UF"},
    {u"contabilista", u"crcuf", 2, u"UF do CRC"},
    {u"inventario", u"CodPosseMerc", 1, u"Posse da mercadoria"},
    // The entries and their instalments.
    {u"lancamentos", u"cfop", 4, u"CFOP"},
    {u"lancamentos", u"SituacaoNota", 2, u"Situação da nota"},
    {u"lancamentos", u"uf", 2, u"UF"},
    {u"LancamentosParcelas", u"IndicadorCredito", 2, u"Indicador de crédito"},
    {u"LancamentosParcelas", u"TipoLancamento", 1, u"Tipo do lançamento"},
    {u"ParamLancamentos", u"Regime", 2, u"Regime"},
    {u"ParamNfe", u"Regime", 2, u"Regime"},
    {u"ParamNfe", u"Modalidade", 3, u"Modalidade"},
    {u"ParamNfe", u"Base", 1, u"Base"},
    // The reference tables, the company locks and the schema's own records.
    {u"cnae", u"tervano", 1, u"Atividade do Tervano"},
    {u"LimitesSS", u"UF", 2, u"UF"},
    {u"municipios", u"estado", 2, u"Estado"},
    {u"municipiosibge", u"uf", 2, u"UF"},
    {u"municipiosibge", u"codibge", 7, u"Código IBGE"},
    {u"tipi", u"CodigoTipi", 10, u"Código da TIPI"},
    {u"ControleEmpresaRede", u"Sistema", 2, u"Sistema"},
    {u"ControleEmpresaRede", u"Programa", 40, u"Programa"},
    {u"Atualizacoes", u"Descricao", 100, u"Descrição da atualização"},
    {u"logAtualizacoes", u"versao", 14, u"Versão"},
    {u"versoesesquema", u"nome", 100, u"Nome da versão do banco de dados"},
    {u"nomesrepetidos", u"tabela", 30, u"Tabela"},
    {u"nomesrepetidos", u"coluna", 30, u"Coluna"},
    {u"nomesrepetidos", u"anterior", 200, u"Nome anterior"},
    {u"nomesrepetidos", u"novo", 200, u"Nome novo"},
};

// The row of a table's text column (letter case ignored); none when the table holds none.
inline const ColunaDeTexto* NaTabela(QStringView tabela, QStringView coluna)
{
    for (const ColunaDeTexto& c : Colunas)
        if (TabelaFaixas::MesmoNome(c.tabela, tabela) && TabelaFaixas::MesmoNome(c.coluna, coluna))
            return &c;
    return nullptr;
}

} // namespace TabelaLarguras
