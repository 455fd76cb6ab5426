#pragma once

#include "ModeloImpressao.h"
#include "core/interface/Formulario.h"

#include <QPoint>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
class frmImpressao;

// The sheet of a print window: paints the drawing of the page shown, scaled to its size.
class FolhaRelatorio : public QWidget {
    Q_OBJECT
public:
    FolhaRelatorio(frmImpressao* janela, QWidget* parent);

    // Sized for the orientation: A4 at the screen's resolution (12200 x 17050 twips portrait).
    void dimensiona(QPageLayout::Orientation orientacao);
    void limpa();
    void desenha(const DesenhoPagina& desenho);
    const DesenhoPagina& desenho() const { return desenho_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The wheel over the sheet moves it in its window.
    void wheelEvent(QWheelEvent* e) override;

private:
    frmImpressao* janela_;
    DesenhoPagina desenho_;
    double larguraMm_ = 210;
};

// A print window: one page of the report at a time on the sheet picRelatorio, the page buttons,
// printing on the program's printer (or into a PDF file), the printer choice, dragging of the
// sheet and, where the report has an HTML copy, its e-mail. Pages are drawn on the tick of the
// redraw timer timAtualiza, so a burst of requests draws once.
class frmImpressao : public FormularioDialogo {
    Q_OBJECT
public:
    frmImpressao(const QString& nome, const QString& titulo,
                 std::shared_ptr<ModeloImpressao> modelo, QWidget* parent = nullptr,
                 bool comEmail = false);

    FolhaRelatorio* picRelatorio;
    QFrame* fraComandos;
    QPushButton* cmdPrimeira;
    QPushButton* cmdRetornar;
    QPushButton* cmdImprimir;
    QPushButton* cmdSelecionar;
    QPushButton* cmdAvancar;
    QPushButton* cmdUltima;
    QPushButton* cmdFechar;
    QPushButton* cmdEmail = nullptr;
    QTimer* timAtualiza;
    // Scroll bars over the part of the sheet out of view; the wheel and PgUp/PgDn move it too.
    QScrollBar* barraVertical;
    QScrollBar* barraHorizontal;
    QFrame* picBarraEspera = nullptr;
    QVector<QFrame*> shpAndamento;
    QTimer* timProgresso = nullptr;

    // Builds the report at every activation (the print windows of other windows' lists).
    using FabricaModelo = std::function<std::shared_ptr<ModeloImpressao>()>;
    void defineFabrica(FabricaModelo fabrica) { fabrica_ = std::move(fabrica); }

    int pagina() const { return pagina_; }
    int totalPaginas() const { return modelo_ ? modelo_->totalPaginas() : 0; }
    const ModeloImpressao* modelo() const { return modelo_.get(); }

    // Asks for a redraw of the page shown; requests within one tick draw once.
    void pedeRedesenho();
    // Erases the sheet, shows page p and asks for its redraw.
    void vaiParaPagina(int p);

    // Dragging of the sheet, from its mouse events.
    void arrastaInicio();
    void arrastaMove(Qt::MouseButtons botoes, const QPoint& posicaoNaFolha);
    void arrastaFim();

protected:
    void aoAtivar() override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // Each activation: reads the report's fixed values again (none by default).
    virtual void leDados() {}
    // The page buttons; Avançar and Retornar may move on to other data.
    virtual void avanca();
    virtual void retorna();
    virtual void imprime();
    // The e-mail of the HTML copy (forms created with it).
    virtual void enviaEmail() {}
    // After the page shown changed (buttons, activation, printing).
    virtual void paginaMudou() {}

    void defineModelo(std::shared_ptr<ModeloImpressao> modelo) { modelo_ = std::move(modelo); }
    void mostraEspera(bool sim);

private:
    void redesenha();
    // The scroll bars' ranges for the sheet and the window's size, and their values for where the
    // sheet lies (after a resize or a drag).
    void ajustaBarras();
    void posicionaFolha();
    void avancaLuz();
    void criaPainelEspera();

    std::shared_ptr<ModeloImpressao> modelo_;
    FabricaModelo fabrica_;
    int pagina_ = 1;
    QPoint origemArraste_;
    int luz_ = 0;
};
