#include "sped/familia/ControlesSped.h"

#include "arquivo/EntregaArquivo.h"
#include "arquivo/EscritorArquivo.h"
#include "banco/ErroBanco.h"
#include "interface/ControlesNomeados.h"
#include "interface/JanelaDisponivel.h"
#include "interface/QuadroPrincipal.h"

#include <QDialog>
#include <QLineEdit>

using namespace Qt::StringLiterals;

QComboBox* ListaSped(const QString& nome, const QStringList& itens)
{
    auto* lista = Nomeado(new QComboBox, nome);
    lista->addItems(itens);
    return lista;
}

void MostraCadastro(const QString& nome, bool modal)
{
    if (QWidget* janela = CriaJanelaDisponivel(nome))
        MostraJanela(janela, modal);
}

bool EntregaSped(QDialog* janela, const std::function<EscritorArquivo()>& gera,
                 const QString& caminho)
{
    try {
        if (!EntregaDeclaracao(gera(), caminho))
            return false;
    } catch (const ErroBanco& e) {
        Mensagem(u"O arquivo não foi gerado:\n"_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, u"Aviso"_s);
        return false;
    }
    AvisoDeclaracao(u"Registro Gerado. Esse arquivo está localizado em: "_s + caminho, nullptr,
                    u"Gerado"_s);
    janela->accept();
    return true;
}
