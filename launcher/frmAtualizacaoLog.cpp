#include "frmAtualizacaoLog.h"

#include "Tela.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/rede/mod_Genericas.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace launcher {

QVector<EntradaLog> EntradasLogNovas(const QString& log, const QDate& ultima)
{
    QVector<EntradaLog> novas;
    for (const QString& texto : log.split(u'|')) {
        const QDate data = QDate::fromString(texto.mid(15, 10), QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid() || (ultima.isValid() && data <= ultima))
            break;
        novas.append({texto, texto.mid(1, 14).trimmed(), data});
    }
    return novas;
}

QDate UltimaEntradaRegistrada(QSqlDatabase db)
{
    return ValorSQL(db, QStringLiteral("SELECT MAX(dtDisponibilizado) FROM logAtualizacoes"))
        .toDate();
}

void RegistraEntradasLog(QSqlDatabase db, const QVector<EntradaLog>& entradas)
{
    Transacao t(db);
    for (const EntradaLog& e : entradas)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO logAtualizacoes (versao, flgExibido, "
                                  "dtDisponibilizado) VALUES (?, TRUE, ?)"),
                   {e.versao, e.data});
    t.confirma();
}

frmAtualizacaoLog::frmAtualizacaoLog(QWidget* parent)
    : Formulario(parent),
      lblTitulo(Rotulo(QStringLiteral("lblTitulo"), QStringLiteral("Atualizações Realizadas"))),
      txtLog(Nomeado(new QPlainTextEdit, QStringLiteral("txtLog"))),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmAtualizacaoLog"));
    setWindowTitle(QStringLiteral("Atualização automática do sistema"));
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    lblTitulo->setFont(titulo);
    txtLog->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(txtLog, 1);
    layout->addWidget(cmdFechar, 0, Qt::AlignRight);
    resize(480, 360);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    CentralizaNaTela(this);
}

void frmAtualizacaoLog::aoAtivar()
{
    if (carregou_)
        return;
    carregou_ = true;
    if (!BaixaTextoURL(PaginaSite(QStringLiteral("Script.spt"))) ||
        !BaixaTextoURL(PaginaSite(QStringLiteral("log.spt"))))
        return;
    try {
        const QVector<EntradaLog> novas =
            EntradasLogNovas(TextoBaixado, UltimaEntradaRegistrada(ConexaoBanco));
        for (const EntradaLog& e : novas)
            txtLog->appendPlainText(e.texto.trimmed());
        RegistraEntradasLog(ConexaoBanco, novas);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Varnel"));
    }
}

} // namespace launcher
