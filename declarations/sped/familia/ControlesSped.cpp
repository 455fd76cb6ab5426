/*
 * Builds the path controls of the SPED windows, works out the file to write, checks dates and
 * accountant, and delivers the generated file. The checks show their own message before they
 * refuse, so a caller only has to stop. The two delivery functions close the window only after the
 * file was delivered and the final message shown; otherwise it stays open for another try.
 */
#include "ControlesSped.h"

#include "core/backup/BackupBanco.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/arquivo/EntregaArquivo.h"
#include "declarations/arquivo/EscritorArquivo.h"
#include "declarations/comum/GeracaoDeclaracao.h"
#include "declarations/comum/PeriodoMensal.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

QComboBox* ListaSped(const QString& nome, const QStringList& itens)
{
    auto* lista = Nomeado(new QComboBox, nome);
    lista->addItems(itens);
    return lista;
}

QGroupBox* QuadroCaminhoSped(QLineEdit* caminho, QPushButton* busca)
{
    auto* quadro = new QGroupBox(u"Escolha onde o SPED será gerado"_s);
    auto* linha = new QHBoxLayout(quadro);
    linha->addWidget(new QLabel(u"Caminho:"_s));
    linha->addWidget(caminho, 1);
    linha->addWidget(busca);
    return quadro;
}

QString PedeCaminhoSped(const QString& atual, const QString& nomeProposto)
{
    const QString nome = LimpaNomeArquivo(nomeProposto);
    const QFileInfo info(atual);
    // An existing folder is used as it is, and any other text gives its parent: "/sped/maio.txt"
    // starts in "/sped". The test looks at the disk, so a folder not yet created is taken as a
    // file name. An empty box leaves the bare name, with no folder.
    const QString pasta = atual.isEmpty() ? QString()
                          : info.isDir()  ? info.absoluteFilePath()
                                          : info.absolutePath();
    return PedeArquivoParaSalvar(u"Salvar arquivo"_s, u"Arquivos de texto (*.txt)"_s,
                                 pasta.isEmpty() ? nome : QDir(pasta).filePath(nome));
}

QString ArquivoDoCaminhoSped(const QString& caminho, const QString& nomeProposto)
{
    // Only a folder that exists gets the proposed name added; an empty path or a file path comes
    // back unchanged.
    if (!QFileInfo(caminho).isDir())
        return caminho;
    return QDir(caminho).filePath(LimpaNomeArquivo(nomeProposto));
}

std::optional<MunicipioEmpresa> MunicipioDaEmpresa()
{
    QSqlQuery empresa = ExecutaSQL(
        ConexaoBanco, u"SELECT codmuniibge, uf_endereco FROM empresas WHERE codigo_empresa = ?"_s,
        {CodEmpresaAtual});
    // No row gives nullopt, which a caller can tell apart from a company whose code or state is
    // blank.
    if (!empresa.next())
        return std::nullopt;
    return MunicipioEmpresa{empresa.value(0).toString(), empresa.value(1).toString()};
}

void AcrescentaMunicipios(QComboBox* lista, const QString& uf)
{
    Teclas(lista).procuraPorNome();
    QSqlQuery q = ExecutaSQL(ConexaoBanco,
                             u"SELECT cidade, codibge, codigo FROM municipiosibge "
                             u"WHERE uf = ? ORDER BY cidade COLLATE portugues"_s,
                             {uf});
    // Items are appended without clearing the list, so a second call for another state adds to the
    // first. The data is codigo, not the codibge shown in the text.
    while (q.next())
        lista->addItem(q.value(0).toString() + u" - "_s + q.value(1).toString(), q.value(2));
}

bool ConfereDatasSped(QLineEdit* inicio, QLineEdit* fim)
{
    const QDate primeiro = DataDaCaixa(inicio), ultimo = DataDaCaixa(fim);
    if (!primeiro.isValid()) {
        AvisoDeclaracao(u"Coloque a data inicial."_s, inicio);
        return false;
    }
    // Validity is tested before the order, and equal dates pass, so a period of one day is
    // accepted.
    if (!ultimo.isValid() || ultimo < primeiro) {
        AvisoDeclaracao(u"Coloque a data final."_s, fim);
        return false;
    }
    return true;
}

bool ConfereContabilistaSped(bool municipio)
{
    QSqlQuery q = ExecutaSQL(ConexaoBanco, u"SELECT nome, codmuniibge FROM contabilista "
                                           u"ORDER BY codigo"_s);
    QString falta;
    // The row must be fetched before its values are read: the short circuit skips the name when
    // there is no row, and the municipality is reached only with a row and a name. The order by
    // codigo picks the same accountant that Linha0100Sped writes.
    if (!q.next() || q.value(0).toString().trimmed().isEmpty())
        falta = u"Complete os dados do contabilista."_s;
    else if (municipio && q.value(1).toLongLong() == 0)
        falta = u"Complete o município do contabilista."_s;
    if (falta.isEmpty())
        return true;
    AvisoDeclaracao(falta);
    MostraCadastro(u"frmContabilista"_s, true);
    return false;
}

bool ConferePeriodoMensalSped(QLineEdit* inicio, QLineEdit* fim)
{
    // The refusal text comes from RecusaPeriodoMensal; no text means the period is accepted.
    const std::optional<QString> recusa =
        RecusaPeriodoMensal(DataDaCaixa(inicio), DataDaCaixa(fim));
    if (!recusa)
        return true;
    AvisoDeclaracao(*recusa, fim);
    return false;
}

// The result has the opposite sense of the Confere functions: true means the date is missing and
// the caller must stop.
bool FaltaValidadeCrc()
{
    if (ValorSQL(ConexaoBanco, u"SELECT ValidadeCrc FROM contabilista ORDER BY codigo"_s)
            .toDate()
            .isValid())
        return false;
    AvisoDeclaracao(u"Por favor, preencha a data de validade do seu CRC."_s);
    MostraCadastro(u"frmContabilista"_s, true);
    return true;
}

void MostraCadastro(const QString& nome, bool modal)
{
    // When no window comes back for the name, nothing is shown and the caller goes on.
    if (QWidget* janela = CriaJanelaDisponivel(nome))
        MostraJanela(janela, modal);
}

bool EntregaSped(QDialog* janela, const std::function<EscritorArquivo()>& gera,
                 const QString& caminho)
{
    // Kept outside the try block because the file object ends with it, while the warnings are
    // needed for the final message.
    QStringList avisos;
    try {
        const EscritorArquivo arquivo = gera();
        // The false return adds no message here; only a database error is caught and described
        // below. Any other exception passes to the caller.
        if (!EntregaDeclaracao(arquivo, caminho))
            return false;
        avisos = arquivo.avisos();
    } catch (const ErroBanco& e) {
        Mensagem(u"O arquivo não foi gerado:\n"_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, u"Aviso"_s);
        return false;
    }
    AvisoDeclaracao(ComAvisosDoArquivo(
                        u"Registro Gerado. Esse arquivo está localizado em: "_s + caminho, avisos),
                    nullptr, u"Gerado"_s);
    janela->accept();
    return true;
}

bool GeraEEntregaSped(
    QDialog* janela, QPushButton* gerar, const QString& texto, int etapas,
    const std::function<EscritorArquivo(const std::function<void(int)>& etapa)>& gera,
    const QString& caminho, const QString& aviso)
{
    // The button stays disabled during the run so that it cannot be pressed again, and is enabled
    // before the result is examined so that a refused run can be repeated.
    gerar->setEnabled(false);
    const std::optional<QStringList> avisos =
        GeraEEntregaDeclaracao(janela, texto, etapas, gera, caminho);
    gerar->setEnabled(true);
    if (!avisos)
        return false;
    AvisoDeclaracao(ComAvisosDoArquivo(aviso + caminho, *avisos), nullptr, u"Gerado"_s);
    janela->accept();
    return true;
}
