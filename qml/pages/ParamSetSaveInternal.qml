import Tavo 1.0

// The parameter-set page that does "save".
ParamSetPage {
    action: "save"
    level: MenuLevel.ParamSetSaveInternal
}
