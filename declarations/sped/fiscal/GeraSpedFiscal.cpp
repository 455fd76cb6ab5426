#include "GeraSpedFiscal.h"

#include "BlocosSpedFiscal.h"
#include "DocumentosSpedFiscal.h"
#include "LeiauteSpedFiscal.h"
#include "core/banco/LeituraInstantanea.h"
#include "declarations/comum/PeriodoMensal.h"

using namespace Qt::StringLiterals;

PerfilSpedFiscal PerfilSpedFiscalDoPrograma(Programa programa)
{
    if (programa == Programa::Tervano)
        return {u'C', {u"0100"_s, u"C300"_s, u"C310"_s, u"C320"_s}, QString(), u"0"_s, 450};
    return {u'A',
            {u"0100"_s, u"0450"_s, u"C110"_s, u"C130"_s, u"C140"_s, u"C141"_s, u"C160"_s, u"C170"_s,
             u"C350"_s, u"C370"_s, u"C390"_s, u"D110"_s, u"D120"_s, u"D130"_s},
            u"0"_s,
            QString()};
}

bool PeriodoDeFevereiro(const QDate& inicio, const QDate& fim)
{
    return inicio.month() == 2 && fim.month() == 2;
}

int AnoInventarioSpedFiscal(const QDate& inicio)
{
    return inicio.year() - 1;
}

EscritorArquivo GeraSpedFiscal(QSqlDatabase db, const PedidoSpedFiscal& p)
{
    const int versao = VersaoSpedFiscal(p.fim, p.hoje);
    EscritorArquivo e(LeiauteSpedFiscal(versao));
    if (!ConferePeriodoMensal(p.inicio, p.fim, u"0000"_s, u"DT_FIN"_s, e))
        return e;
    // Every set of the file read from one state of the database.
    const LeituraInstantanea instantaneo(db);
    const auto etapa = [&p](int n) {
        if (p.progresso)
            p.progresso(n);
    };
    const EmpresaSpedFiscal empresa = LeEmpresaSpedFiscal(db, p.empresa);

    // The blocks that use codes are built before block 0, which lists those codes.
    ColetorBloco0 coletor;
    TotaisDocumentosSped totais;
    etapa(0);
    // The file writes instalments only under a title of model 01 (C140, C141), and no tax row's
    // own PIS and COFINS; of the products, those its item lines name (block 0 reads those of
    // the inventory).
    DocumentosSped documentos =
        LeDocumentosSped(db, {p.empresa, p.inicio, p.fim, {}, QStringList{u"01"_s}, false, false});
    LeProdutosSped(db, p.empresa, ProdutosDasLinhasDeItens(documentos), documentos.produtos);
    const ContextoDocumentosSped c{documentos, p.perfil, versao, coletor, totais, e};
    // The invoices' lines kept, the slips' moved after them: no copy of the block's lines.
    QList<LinhaSped> blocoC = LinhasC100(c);
    blocoC << LinhasModelo02(c, p.inicio, p.fim);
    const QList<LinhaSped> blocoD = LinhasBlocoD(c);
    QList<LinhaSped> blocoH;
    if (PeriodoDeFevereiro(p.inicio, p.fim))
        blocoH = BlocoHInventario(db, p.empresa, AnoInventarioSpedFiscal(p.inicio), coletor, e);

    const LinhaSped l0000 = Linha0000(empresa, p, e);
    if (!l0000.registro.isEmpty())
        e.escreve(l0000.registro, l0000.valores);
    etapa(1);
    EscreveBlocoSped(e, u"0"_s, Bloco0SpedFiscal(db, p, empresa, documentos, coletor, e));
    etapa(2);
    EscreveBlocoSped(e, u"C"_s, blocoC);
    etapa(3);
    EscreveBlocoSped(e, u"D"_s, blocoD);
    etapa(4);
    EscreveBlocoSped(e, u"E"_s, BlocoESpedFiscal(p, totais, empresa.industria()));
    etapa(5);
    EscreveBlocoSped(e, u"G"_s, {});
    EscreveBlocoSped(e, u"H"_s, blocoH);
    EscreveBlocoSped(e, u"K"_s, {});
    etapa(6);
    EscreveBlocoSped(e, u"1"_s, {{u"1010"_s, QVariantList(9, u"N"_s)}});
    etapa(7);
    e.fecha();
    return e;
}

QString NomeArquivoSpedFiscal(const QString& nomeEmpresa, const QDateTime& agora)
{
    return u"SPED Fiscal - "_s + QString(nomeEmpresa).replace(u'/', u'-') + u' ' +
           agora.toString(u"dd-MM-yyyy HHmmss"_s) + u".txt"_s;
}
