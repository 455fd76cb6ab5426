#include "ApoioImportacao.h"
#include "entries/nucleo/Alteracao.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "fiscalbooks/registros/ModelosRegistro.h"

using namespace Qt::StringLiterals;

namespace {

// An imported sale of two items of two CFOPs (5101, 5102) at 17 % and 12 %, and its entry as
// the edit dialog saves it: every field as the entry has it, the test changing what the user
// corrects.
class AlteracaoDosCfops_ : public ImportacaoTeste {
protected:
    void SetUp() override
    {
        ImportacaoTeste::SetUp();
        // An item taxed at ICMS code 00 on its whole value.
        const auto item = [](const QString& codigo, const QString& cfop, const QString& quantidade,
                             const QString& preco, const QString& base, const QString& aliquota,
                             const QString& imposto) {
            ItemGerado i;
            i.cProd = codigo;
            i.cfop = cfop;
            i.qCom = quantidade;
            i.vUnCom = preco;
            i.icms = u"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>%1</vBC><pICMS>%2"
                     "</pICMS><vICMS>%3</vICMS></ICMS00>"_s.arg(base, aliquota, imposto);
            return i;
        };
        NFeGerada g;
        g.itens = {item(u"A1"_s, u"5101"_s, u"3.0000"_s, u"100.00"_s, u"300.00"_s, u"17.0000"_s,
                        u"51.00"_s),
                   item(u"B2"_s, u"5102"_s, u"4.0000"_s, u"25.00"_s, u"100.00"_s, u"12.0000"_s,
                        u"12.00"_s)};
        g.pagamento = u"<detPag><indPag>1</indPag><tPag>15</tPag><vPag>400.00</vPag></detPag>"_s;
        ASSERT_EQ(int(importa(JanelaImportacao::LoteSaida, TextoNFe(g)).desfecho),
                  int(DesfechoNota::Importada));
        cdDoc = valor("SELECT CdDoc FROM CLFNotasFiscais WHERE NrDoc = '123'").toLongLong();
        ASSERT_NE(cdDoc, 0);
        QSqlQuery q = sql("SELECT l.*, n.Destinatario FROM lancamentos l JOIN CLFNotasFiscais "
                          "n ON n.CodNotaSS_LP = l.codigo WHERE n.CdDoc = ?",
                          {cdDoc});
        ASSERT_TRUE(q.next());
        const QSqlRecord r = q.record();
        q.finish();
        a.codigo = r.value(u"codigo"_s).toLongLong();
        a.empresa = Empresa;
        a.debito = r.value(u"codcdebito"_s).toInt();
        a.credito = r.value(u"codccredito"_s).toInt();
        a.data = r.value(u"lancamento"_s).toDate();
        a.dataEntradaSaida = r.value(u"dateSaida"_s).toDate();
        a.historico = r.value(u"historico"_s).toString();
        a.fornecedor = r.value(u"fornecedor"_s).toString();
        a.valor = r.value(u"valor"_s).toDouble();
        a.noDoc = r.value(u"no_doc"_s).toString();
        a.serie = r.value(u"serie"_s).toString();
        a.codfilial = r.value(u"codfilial"_s).toString();
        a.situacao = u"00 - Documento regular"_s;
        a.cfop = r.value(u"cfop"_s).toString();
        a.especie = u"55"_s;
        a.pessoaNota = r.value(u"Destinatario"_s).toString();
        a.estabelecimento = u"900"_s;
    }

    // The ICMS rows of the book of exits (P2) for March 2024: "CFOP value" of each, in order.
    QStringList livro() const
    {
        const FiltroLivroFiscal f =
            FiltroDoModelo(*ModeloRegistroPorCodigo(u"P2"_s), Empresa, u"900"_s, QDate(2024, 3, 1),
                           QDate(2024, 3, 31), RegimeNotas::Nenhum);
        QStringList linhas;
        for (const LinhaFiscal& l : LeLinhasFiscais(db(), f).linhas)
            if (l.tributo == u"ICMS"_s)
                linhas << l.cfop + u' ' + QString::number(l.valorContabil);
        return linhas;
    }

    QStringList cfopsDosTributos() const
    {
        return linhas("CLFNFItensTrib", "CdCFOP", "CdDoc = ?", "Linha", {cdDoc});
    }

    qint64 cdDoc = 0;
    AlteracaoLancamento a;
};

// A correction of the entry's value or history leaves each item's CFOP as the note has it: the
// books split the new value over the two items under their own CFOPs.
TEST_P(AlteracaoDosCfops_, ValorCorrigidoMantemOCfopDeCadaItem)
{
    ASSERT_EQ(cfopsDosTributos(), (QStringList{u"5101"_s, u"5102"_s}));
    ASSERT_EQ(livro(), (QStringList{u"5101 30000"_s, u"5102 10000"_s}));
    a.valor = 410.0;
    a.historico = u"VENDA CORRIGIDA"_s;
    GravaAlteracao(db(), a);
    EXPECT_EQ(cfopsDosTributos(), (QStringList{u"5101"_s, u"5102"_s}));
    EXPECT_EQ(livro(), (QStringList{u"5101 30750"_s, u"5102 10250"_s}));
}

// A CFOP the user changed goes to every tax row of the note, as before.
TEST_P(AlteracaoDosCfops_, CfopAlteradoVaiATodosOsTributos)
{
    a.cfop = a.cfop == u"5405"_s ? u"5403"_s : u"5405"_s;
    GravaAlteracao(db(), a);
    const QString linha = a.cfop;
    EXPECT_EQ(cfopsDosTributos(), (QStringList{linha, linha}));
    EXPECT_EQ(livro(), (QStringList{a.cfop + u" 30000"_s, a.cfop + u" 10000"_s}));
}

INSTANTIATE_TEST_SUITE_P(Motores, AlteracaoDosCfops_, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
