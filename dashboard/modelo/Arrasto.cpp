#include "Arrasto.h"

namespace {

constexpr float LimiteInferior = -100;

bool SoBotaoEsquerdo(Qt::MouseButtons botoes)
{
    return botoes == Qt::LeftButton;
}

bool PassouDoLimite(float top, float left)
{
    return top < LimiteInferior || left < LimiteInferior;
}

} // namespace

void ArrastaSemLimite(float& top, float& left, Qt::MouseButtons botoes, float x, float y)
{
    if (!SoBotaoEsquerdo(botoes))
        return;
    top = y / 2 + top;
    left = x / 2 + left;
}

void ArrastaBloco(EstadoLayout& estado, int indice, Qt::MouseButtons botoes, float x, float y)
{
    EstadoBloco& b = estado.blocos[indice];
    if (SoBotaoEsquerdo(botoes)) {
        b.top = y / 2 + b.top;
        b.left = x / 2 + b.left;
        b.rotuloTop = y / 2 + b.rotuloTop;
        b.rotuloLeft = x / 2 + b.rotuloLeft;
    }
    if (PassouDoLimite(b.top, b.left)) {
        b.top = 0;
        b.rotuloTop = b.top + Blocos()[indice].desvioArrasto;
    }
}

void ArrastaPainel(EstadoPainel& painel, Qt::MouseButtons botoes, float x, float y)
{
    ArrastaSemLimite(painel.top, painel.left, botoes, x, y);
    if (PassouDoLimite(painel.top, painel.left))
        painel.top = 0;
}
