#pragma once

#include "ApoioJanelasImportacao.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/RegistroJanelas.h"
#include "tests/apoio/JanelaModal.h"
#include "xmlimport/gravacao/ImportaNota.h"
#include "xmlimport/janelas/JanelaArquivoXML.h"

#include <QDate>
#include <QFile>
#include <QPointer>
#include <QToolButton>
#include <functional>

inline const QString Repetida =
    QStringLiteral("Esta nota já foi cadastrada, por favor escolha outra nota!");
inline const QString ForaDoAno = QStringLiteral(
    "Esta nota não foi lançada este ano. Por favor selecione apenas notas do ano vigente.");
inline const QString Inutilizacao =
    QStringLiteral("Este arquivo não é uma NFe válida, é apenas um aviso de inutilização!");
inline const QString Encerrado =
    QStringLiteral("A data de entrada da nota refere-se a um período já encerrado, para "
                   "importá-la, reabra o exercício correspondente.");
inline const QString Substituicao = QStringLiteral(
    "Esta ferramenta não contempla, ainda, notas de saída de substituto tributário.");
inline const QString Sucesso = QStringLiteral("Nota importada com sucesso!");

// What the tests of the windows of one NF-e file share: the chosen files written into the data
// folder, the windows' messages, and the note's dates.
class ArquivoUnicoTeste : public JanelasImportacaoTeste {
protected:
    // Writes the text (in UTF-8) as a new file of the data folder; its path.
    QString arquivo(const QString& texto) { return arquivo(texto.toUtf8()); }
    // The same with the file's bytes.
    QString arquivo(const QByteArray& conteudo)
    {
        static int n = 0;
        const QString caminho = banco->arquivo(QStringLiteral("unico%1.xml").arg(++n));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }

    // Opens the window through the registry, chooses the file (no message), imports it with the
    // complement dialog handled by complemento: "Nota importada com sucesso!" and the window
    // closed. The same file chosen in a new window is then refused and the path emptied.
    void importaPelaJanela(const QString& nome, const QString& caminho,
                           const std::function<void(QWidget*)>& complemento)
    {
        QPointer<JanelaArquivoXML> j = qobject_cast<JanelaArquivoXML*>(CriaJanela(nome));
        ASSERT_TRUE(j) << nome.toStdString();
        j->show();
        EXPECT_TRUE(j->cmdImporta->isHidden());
        RoteiroMensagens roteiro;
        escolhe(*j, caminho);
        EXPECT_TRUE(roteiro.textos().isEmpty()) << nome.toStdString();
        QuandoModal(complemento);
        j->cmdImportaXML->click();
        EXPECT_EQ(roteiro.textos(), QStringList{Sucesso}) << nome.toStdString();
        EXPECT_TRUE(!j || j->isHidden()) << nome.toStdString();
        delete j.data();

        QPointer<JanelaArquivoXML> outra = qobject_cast<JanelaArquivoXML*>(CriaJanela(nome));
        RoteiroMensagens depois;
        escolhe(*outra, caminho);
        EXPECT_EQ(depois.textos(), QStringList{Repetida + QStringLiteral("\nArquivo: ") + caminho})
            << nome.toStdString();
        EXPECT_TRUE(outra->txtCaminho->text().isEmpty()) << nome.toStdString();
        delete outra.data();
    }

    // Chooses the file as a user does: the path box takes no typing, the file dialog fills it.
    static void escolhe(JanelaArquivoXML& j, const QString& caminho)
    {
        EXPECT_FALSE(j.txtCaminho->isEnabled());
        RoteiroDialogos dialogos;
        dialogos.responde(caminho);
        j.cmdBuscaXML->click();
        EXPECT_EQ(j.txtCaminho->text().isEmpty() ? QString() : caminho, j.txtCaminho->text());
    }

    // A refusal's message without the line naming the file, which every refusal of a window of
    // one file ends with.
    static QString SemOArquivo(const QString& mensagem, const QString& caminho)
    {
        const QString linha = QStringLiteral("\nArquivo: ") + caminho;
        EXPECT_TRUE(mensagem.endsWith(linha) || mensagem.contains(caminho))
            << mensagem.toStdString();
        return QString(mensagem).remove(linha);
    }

    static QString textos(const QList<AvisoNota>& avisos)
    {
        QStringList t;
        for (const AvisoNota& a : avisos)
            t << a.texto;
        return t.join(u'\n');
    }
};

// The note with that exit date element (dSaiEnt or dhSaiEnt) after its ide's tpNF.
inline NFeGerada ComSaida(NFeGerada g, const QString& elemento, const QString& data)
{
    g.depoisDoIde = QStringLiteral("<%1>%2</%1>").arg(elemento, data);
    return g;
}

// A note of this year: the windows test the year against today's.
inline NFeGerada DesteAno(NFeGerada g)
{
    g.data = QStringLiteral("%1-03-05T10:00:00-03:00").arg(QDate::currentDate().year());
    return g;
}
