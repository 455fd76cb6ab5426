#pragma once

#include "GeradorNFe.h"
#include "tests/entries/ApoioLancamentos.h"
#include "xmlimport/gravacao/ImportaNota.h"
#include "xmlimport/leitura/LeitorNFe.h"
#include "xmlimport/lote/ImportacaoLote.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>

// Fixtures of the import tests: the entry tests' company and accounts, its establishment 900
// (CNPJ 11.222.333/0001-81, stored with punctuation), and an establishment of the other company.
class ImportacaoTeste : public LancamentosTeste {
protected:
    static constexpr const char* CnpjEmpresa = "11222333000181";
    static constexpr const char* CnpjFornecedor = "44555666000172";
    static constexpr const char* CnpjOutraEmpresa = "99888777000155";

    void SetUp() override
    {
        LancamentosTeste::SetUp();
        sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CdCNPJ, TipoRelCom, CodEmpresa, CdUF, "
            "Situacao, NUso) VALUES ('900', 'EMPRESA ESTAB', '11.222.333/0001-81', 'ESTA', ?, "
            "'SC', TRUE, 0)",
            {Empresa});
        sql("INSERT INTO CGePessoa (CdPessoa, DsPessoa, CdCNPJ, TipoRelCom, CodEmpresa, CdUF, "
            "Situacao, NUso) VALUES ('901', 'OUTRA EMPRESA', ?, 'ESTA', ?, 'PR', TRUE, 0)",
            {QString::fromLatin1(CnpjOutraEmpresa), OutraEmpresa});
        CodEstabelecimentoAtual = 900;
    }
    void TearDown() override
    {
        CodEstabelecimentoAtual = 0;
        LancamentosTeste::TearDown();
    }

    ContextoImportacao contexto(JanelaImportacao janela, QSqlDatabase conexao = {}) const
    {
        ContextoImportacao c;
        c.db = conexao.isValid() ? conexao : db();
        c.variante = &Variante(janela, Programa::Tervano);
        c.empresa = Empresa;
        c.codFilial = QStringLiteral("123");
        c.escolhas.debito = 5;
        c.escolhas.credito = 30;
        c.escolhas.tipoItem = QStringLiteral("00");
        c.escolhas.cfop = QStringLiteral("1102");
        c.escolhas.cst = QStringLiteral("090");
        c.escolhas.base = QStringLiteral("3");
        return c;
    }

    // A received note: a supplier's to the company.
    static NFeGerada recebida()
    {
        NFeGerada g;
        g.emitente = QString::fromLatin1(CnpjFornecedor);
        g.destinatario = QString::fromLatin1(CnpjEmpresa);
        g.destinatarioNome = QStringLiteral("EMPRESA");
        return g;
    }

    ResultadoImportacao importa(JanelaImportacao janela, const QString& texto,
                                const QString& arquivo = QStringLiteral("nota.xml"))
    {
        const LeituraNota l = LeNFe(texto.toUtf8());
        EXPECT_TRUE(l.lida()) << l.mensagem.toStdString();
        CadastrosLote cadastros(db(), Empresa, CodEstabelecimentoAtual);
        return ImportaNota(contexto(janela), cadastros, l.nota, arquivo);
    }

    // Writes the texts (in UTF-8) as files of a folder of the data folder; their paths in order.
    QStringList arquivos(const QStringList& textos) const
    {
        QList<QByteArray> conteudos;
        for (const QString& t : textos)
            conteudos << t.toUtf8();
        return arquivos(conteudos);
    }
    // The same with the files' bytes.
    QStringList arquivos(const QList<QByteArray>& conteudos) const
    {
        QStringList caminhos;
        const QString pasta = banco->arquivo(QStringLiteral("xml"));
        QDir().mkpath(pasta);
        for (int i = 0; i < conteudos.size(); ++i) {
            const QString caminho = pasta + QStringLiteral("/n%1.xml").arg(i + 1);
            QFile f(caminho);
            f.open(QIODevice::WriteOnly);
            f.write(conteudos[i]);
            caminhos << caminho;
        }
        return caminhos;
    }

    // Runs a batch; the rows of the list of notes not imported ("n2.xml: ...").
    QStringList lote(JanelaImportacao janela, const QStringList& textos,
                     ResumoLote* resumo = nullptr)
    {
        QStringList linhas;
        EventosLote ev;
        ev.aviso = [](const AvisoNota&) {};
        ev.erro = [&](const ArquivoLote& a, const QString& m) {
            linhas << a.nome + QStringLiteral(": ") + m;
        };
        const ResumoLote r = ImportaLote(contexto(janela), ArquivosDaSelecao(arquivos(textos)), ev);
        if (resumo)
            *resumo = r;
        return linhas;
    }

    // The named columns of a table's rows, in order, "a=1|b=x" each.
    QStringList linhas(const char* tabela, const char* colunas, const char* condicao,
                       const char* ordem, const QVariantList& valores = {}) const
    {
        QSqlQuery q =
            ExecutaSQL(db(),
                       QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                           .arg(QString::fromLatin1(colunas), QString::fromLatin1(tabela),
                                QString::fromLatin1(condicao), QString::fromLatin1(ordem)),
                       valores);
        QStringList r;
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                if (v.typeId() == QMetaType::Bool)
                    campos << (v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
                else if (v.typeId() == QMetaType::Double)
                    campos << QString::number(v.toDouble());
                else {
                    // Dates and times compare by their day on both engines.
                    static const QRegularExpression dia(
                        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[T ]"));
                    const QString t = v.toString();
                    campos << (dia.match(t).hasMatch() ? t.left(10) : t);
                }
            }
            r << campos.join(u'|');
        }
        return r;
    }
};
