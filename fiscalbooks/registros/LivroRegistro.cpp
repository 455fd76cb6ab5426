#include "LivroRegistro.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "core/interface/mod_Formatacao.h"

using namespace Qt::StringLiterals;

CabecalhoPagina CabecalhoEstabelecimento(QSqlDatabase db, int empresa,
                                         const QString& estabelecimento)
{
    CabecalhoPagina c;
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT DsPessoa, CdCNPJ, CdInscEstadual FROM CGePessoa WHERE "
                             u"CdPessoa = ? AND CodEmpresa = ?"_s,
                             {estabelecimento, empresa});
    if (q.next()) {
        c.contribuinte = q.value(0).toString();
        QString cnpj = q.value(1).toString();
        c.cnpj = FormataCNPJ(cnpj);
        c.inscricaoEstadual = q.value(2).toString();
    }
    return c;
}

LivroRegistro MontaLivroRegistro(QSqlDatabase db, const ParametrosLivro& p, RegimeNotas regime)
{
    const LeituraInstantanea instantaneo(db);
    LivroRegistro livro;
    const ModeloRegistro* modelo = ModeloRegistroPorCodigo(p.modelo);
    if (!modelo)
        return livro;
    CabecalhoPagina cabecalho = CabecalhoEstabelecimento(db, p.empresa, p.estabelecimento);
    cabecalho.periodo = p.periodo();
    LeituraFiscal leitura = LeLinhasFiscais(
        db, FiltroDoModelo(*modelo, p.empresa, p.estabelecimento, p.inicio(), p.fim(), regime));
    livro.incompletas = std::move(leitura.incompletas);
    livro.impressao = std::make_shared<ImpressaoRegistro>(
        p.modelo, MontaRegistro(*modelo, std::move(leitura.linhas)), std::move(cabecalho),
        p.ultimaPaginaImpressa + 1);
    return livro;
}
