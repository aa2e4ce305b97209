import Tavo 1.0

// The parameter-set page that does "delete".
ParamSetPage {
    action: "delete"
    level: MenuLevel.ParamSetDeleteInternal
}
